#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/EventArg.h"
#include "platform/scene/FieldCodec.h"

namespace dusk {

class BuildContext;

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, BuildContext&)> apply;
};

struct OperationInfo {
    std::string name;
    ArgKind argument = ArgKind::None;
    std::function<void(Component&, const EventArg&)> call;
};

// Everything a scene file may say about one component class: how to create
// it, its authored fields and the operations events may bind.
struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    unsigned hooks = 0;
    // Whether the component gives its object a shape that a zero scale would
    // flatten (colliders): such objects may not be scaled to zero.
    bool needsVolume = false;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* field(std::string_view n) const;
    const OperationInfo* operation(std::string_view n) const;
};

// Handed to a component class's static describe(): declares, in one place,
// the fields a scene sets and the operations a scene may call.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    template <class M, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& field(std::string name, M C::*member) {
        return field(std::move(name), member, [](const M&, BuildContext&) {});
    }

    // A field whose decoded value `check` may still refuse (through ctx.fail).
    template <class M, class C, class Check>
        requires std::is_base_of_v<C, T> && std::invocable<const Check&, const M&, BuildContext&>
    TypeBuilder& field(std::string name, M C::*member, Check check) {
        type_.fields.push_back(
            FieldInfo{std::move(name), [member, check](Component& c, const nlohmann::json& v, BuildContext& ctx) {
                          M& value = static_cast<T&>(c).*member;
                          FieldCodec<M>::read(v, value, ctx);
                          check(value, ctx);
                      }});
        return *this;
    }

    // Objects carrying this component may not be scaled to zero.
    TypeBuilder& needsVolume() {
        type_.needsVolume = true;
        return *this;
    }

    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& operation(std::string name, void (C::*fn)()) {
        return add(std::move(name), ArgKind::None, [fn](Component& c, const EventArg&) { (static_cast<T&>(c).*fn)(); });
    }
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& operation(std::string name, void (C::*fn)(bool)) {
        return add(std::move(name), ArgKind::Bool,
                   [fn](Component& c, const EventArg& a) { (static_cast<T&>(c).*fn)(std::get<bool>(a)); });
    }
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& operation(std::string name, void (C::*fn)(int)) {
        return add(std::move(name), ArgKind::Int,
                   [fn](Component& c, const EventArg& a) { (static_cast<T&>(c).*fn)(std::get<int>(a)); });
    }
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& operation(std::string name, void (C::*fn)(float)) {
        return add(std::move(name), ArgKind::Float,
                   [fn](Component& c, const EventArg& a) { (static_cast<T&>(c).*fn)(std::get<float>(a)); });
    }
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& operation(std::string name, void (C::*fn)(const std::string&)) {
        return add(std::move(name), ArgKind::String,
                   [fn](Component& c, const EventArg& a) { (static_cast<T&>(c).*fn)(std::get<std::string>(a)); });
    }
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& operation(std::string name, void (C::*fn)(const glm::vec3&)) {
        return add(std::move(name), ArgKind::Vector,
                   [fn](Component& c, const EventArg& a) { (static_cast<T&>(c).*fn)(std::get<glm::vec3>(a)); });
    }
    // An object argument reaches these as null once its object is gone.
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& operation(std::string name, void (C::*fn)(SceneObject*)) {
        return add(std::move(name), ArgKind::Object,
                   [fn](Component& c, const EventArg& a) { (static_cast<T&>(c).*fn)(argObject(a)); });
    }
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& operation(std::string name, void (C::*fn)(Transform*)) {
        return add(std::move(name), ArgKind::Object,
                   [fn](Component& c, const EventArg& a) { (static_cast<T&>(c).*fn)(argTransform(a)); });
    }

private:
    TypeBuilder& add(std::string name, ArgKind kind, std::function<void(Component&, const EventArg&)> call) {
        type_.operations.push_back(OperationInfo{std::move(name), kind, std::move(call)});
        return *this;
    }
    ComponentType& type_;
};

// The component classes scene files may name. Each module registers its
// classes explicitly (static registration would be dropped by the linker).
class ComponentRegistry {
public:
    template <class T>
    void add() {
        auto type = std::make_unique<ComponentType>();
        type->name = std::string(T::kTypeName);
        type->create = [] { return std::make_unique<T>(); };
        type->hooks = hookMaskOf<T>();
        TypeBuilder<T> builder(*type);
        T::describe(builder);
        types_.push_back(std::move(type));
    }

    const ComponentType* find(std::string_view name) const;
    // Whether any registered type has an operation of that name.
    bool hasOperation(std::string_view name) const;

private:
    std::vector<std::unique_ptr<ComponentType>> types_;
};

} // namespace dusk
