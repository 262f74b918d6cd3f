#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "platform/scene/BuildContext.h"
#include "platform/scene/EventArg.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace dusk {

class Component;
class GenericEvent;
class ObjectTemplate;
class SceneObject;
class Transform;

// Optional names for an enumeration's values in scene files:
//   template <> struct EnumTraits<eX> { static constexpr std::array<std::string_view, 2> names{"A", "B"}; };
// Values are then written by name (or by number); without it, by number.
template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumTraits<E>::names; };

std::string jsonKindOf(const nlohmann::json& v);
void expectKind(bool ok, const char* wanted, const nlohmann::json& v, BuildContext& ctx);
float readNumber(const nlohmann::json& v, BuildContext& ctx);
// A decoded value as a message shows it: "1e+30", "[-1, 0, 2.5]".
std::string numberText(float value);
std::string vectorText(const glm::vec3& value);

// Decodes one authored value into a component's field.
template <class M>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static void read(const nlohmann::json& v, bool& out, BuildContext& ctx) {
        expectKind(v.is_boolean(), "a bool", v, ctx);
        out = v.get<bool>();
    }
};

template <>
struct FieldCodec<int> {
    static void read(const nlohmann::json& v, int& out, BuildContext& ctx) {
        expectKind(v.is_number_integer(), "an int", v, ctx);
        out = v.get<int>();
    }
};

template <>
struct FieldCodec<float> {
    static void read(const nlohmann::json& v, float& out, BuildContext& ctx) { out = readNumber(v, ctx); }
};

template <>
struct FieldCodec<std::string> {
    static void read(const nlohmann::json& v, std::string& out, BuildContext& ctx) {
        expectKind(v.is_string(), "a string", v, ctx);
        out = v.get<std::string>();
    }
};

template <int N>
struct VectorCodec {
    template <class V>
    static void read(const nlohmann::json& v, V& out, BuildContext& ctx) {
        static const std::string wanted = "an array of " + std::to_string(N) + " numbers";
        expectKind(v.is_array() && v.size() == N, wanted.c_str(), v, ctx);
        for (int i = 0; i < N; ++i) out[i] = readNumber(v[static_cast<size_t>(i)], ctx);
    }
};
template <>
struct FieldCodec<glm::vec2> : VectorCodec<2> {};
template <>
struct FieldCodec<glm::vec3> : VectorCodec<3> {};
template <>
struct FieldCodec<glm::vec4> : VectorCodec<4> {};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<glm::quat> {
    static void read(const nlohmann::json& v, glm::quat& out, BuildContext& ctx);
};

template <class E>
    requires std::is_enum_v<E>
struct FieldCodec<E> {
    static void read(const nlohmann::json& v, E& out, BuildContext& ctx) {
        if constexpr (NamedEnum<E>) {
            if (v.is_string()) {
                const auto& names = EnumTraits<E>::names;
                for (size_t i = 0; i < names.size(); ++i) {
                    if (names[i] == v.get<std::string>()) {
                        out = static_cast<E>(i);
                        return;
                    }
                }
                ctx.fail("unknown value '" + v.get<std::string>() + "'");
            }
        }
        expectKind(v.is_number_integer(), NamedEnum<E> ? "a value name or number" : "an int", v, ctx);
        if constexpr (NamedEnum<E>) {
            // A number must name one of the values, as a name would.
            const auto n = v.get<long long>();
            if (n < 0 || n >= static_cast<long long>(EnumTraits<E>::names.size())) {
                ctx.fail("value " + std::to_string(n) + " is outside 0.." +
                         std::to_string(EnumTraits<E>::names.size() - 1));
            }
        }
        out = static_cast<E>(v.get<int>());
    }
};

// An object reference: "/Absolute/Path" from the scene root, a path relative
// to the object carrying the field ("Eyes", ".", "../Door"), or null.
template <>
struct FieldCodec<Ref<SceneObject>> {
    static void read(const nlohmann::json& v, Ref<SceneObject>& out, BuildContext& ctx);
};
template <>
struct FieldCodec<Ref<Transform>> {
    static void read(const nlohmann::json& v, Ref<Transform>& out, BuildContext& ctx);
};

std::string referencePath(const nlohmann::json& v, BuildContext& ctx);

struct OperationInfo;

// One call of an event, {target, component, operation[, argument]}: the
// named operation, checked at once (an unknown type or operation fails the
// load), and the target's component, handed to `bind` once the scene's
// references are in place. The argument is the caller's to read.
const OperationInfo& readCallOperation(const nlohmann::json& call, BuildContext& ctx);
// A call's fixed argument `v`, checked against the kind `op` takes (a vector
// finite and within the world, an object a path to one). An object path is
// resolved with the build's references, which fills the argument in.
std::shared_ptr<EventArg> readFixedArgument(const nlohmann::json& v, const OperationInfo& op, BuildContext& ctx);
void bindCallTarget(const nlohmann::json& call, const OperationInfo& op, BuildContext& ctx,
                    std::function<void(Component*)> bind);

// A component reference: the path of the object that carries it.
template <class C>
    requires std::is_base_of_v<Component, C>
struct FieldCodec<Ref<C>> {
    static void read(const nlohmann::json& v, Ref<C>& out, BuildContext& ctx) {
        std::string path = referencePath(v, ctx);
        out = Ref<C>();
        ctx.deferReference(std::move(path), [&out](SceneObject* target) -> std::string {
            if (target == nullptr) return {};
            C* c = target->template getComponent<C>();
            if (c == nullptr) return "object '" + target->transform().path() + "' has no " + std::string(C::kTypeName);
            out = Ref<C>(c);
            return {};
        });
    }
};

template <>
struct FieldCodec<ObjectTemplate> {
    static void read(const nlohmann::json& v, ObjectTemplate& out, BuildContext& ctx);
};

template <>
struct FieldCodec<GenericEvent> {
    static void read(const nlohmann::json& v, GenericEvent& out, BuildContext& ctx);
};

template <class E>
struct FieldCodec<std::vector<E>> {
    static void read(const nlohmann::json& v, std::vector<E>& out, BuildContext& ctx) {
        expectKind(v.is_array(), "an array", v, ctx);
        // Sized once, so references queued for elements stay valid.
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) FieldCodec<E>::read(v[i], out[i], ctx);
    }
};

} // namespace dusk
