#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "ai/AiFieldCodec.h"
#include "ai/AiFilePlace.h"

// One authored field of a kind and how to read it into an asset.
template <class Base>
struct AiKindField {
    std::string name;
    std::function<void(Base&, const nlohmann::json&, const AiFilePlace&)> read;
};

// Handed to a kind's static describe(): declares the fields a graph file
// may set on an asset of that kind.
template <class T, class Base>
class AiKindBuilder {
public:
    explicit AiKindBuilder(std::vector<AiKindField<Base>>& fields) : fields_(fields) {}

    template <class M, class C>
        requires std::is_base_of_v<C, T>
    AiKindBuilder& field(std::string name, M C::*member) {
        fields_.push_back(AiKindField<Base>{std::move(name), [member](Base& asset, const nlohmann::json& v, const AiFilePlace& place) {
                                    AiFieldCodec<M>::read(v, static_cast<T&>(asset).*member, place);
                                }});
        return *this;
    }

private:
    std::vector<AiKindField<Base>>& fields_;
};

// The kinds of one asset family (decisions or actions) a graph file may
// name: `{"kind": "Name", field: value...}` makes one asset.
template <class Base>
class AiKindTable {
public:
    using Field = AiKindField<Base>;

    // T names itself with `static constexpr std::string_view kKindName` and
    // declares its fields in `static void describe(AiKindBuilder<T, Base>&)`.
    template <class T>
        requires std::is_base_of_v<Base, T>
    void add() {
        Kind kind;
        kind.name = std::string(T::kKindName);
        kind.create = [] { return std::make_unique<T>(); };
        AiKindBuilder<T, Base> builder(kind.fields);
        T::describe(builder);
        kinds_.push_back(std::move(kind));
    }

    bool knows(std::string_view name) const { return find(name) != nullptr; }

    std::unique_ptr<Base> make(const nlohmann::json& desc, const AiFilePlace& place) const {
        aiExpect(desc.is_object(), "an object with a \"kind\"", desc, place);
        const auto kindEntry = desc.find("kind");
        if (kindEntry == desc.end()) place.fail("no \"kind\"");
        aiExpect(kindEntry->is_string(), "a kind name", *kindEntry, place.key("kind"));
        const Kind* kind = find(kindEntry->template get<std::string>());
        if (kind == nullptr) place.key("kind").fail("unknown kind '" + kindEntry->template get<std::string>() + "'");
        std::unique_ptr<Base> asset = kind->create();
        for (const auto& [key, value] : desc.items()) {
            if (key == "kind") continue;
            const Field* field = kind->field(key);
            if (field == nullptr) place.key(key).fail("unknown field of " + kind->name);
            field->read(*asset, value, place.key(key));
        }
        return asset;
    }

private:
    struct Kind {
        std::string name;
        std::function<std::unique_ptr<Base>()> create;
        std::vector<Field> fields;

        const Field* field(std::string_view n) const {
            for (const Field& f : fields)
                if (f.name == n) return &f;
            return nullptr;
        }
    };

    const Kind* find(std::string_view name) const {
        for (const Kind& k : kinds_)
            if (k.name == name) return &k;
        return nullptr;
    }

    std::vector<Kind> kinds_;
};
