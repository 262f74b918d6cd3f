#pragma once

#include "platform/physics/Rigidbody.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Ref.h"

// One body of the creature's ragdoll, as the controller lists them.
struct RagDollElement {
    dusk::Ref<dusk::Rigidbody> rb;
};

namespace dusk {

// In a scene: { "rb": "path/of/the/bone" }.
template <>
struct FieldCodec<RagDollElement> {
    static void read(const nlohmann::json& v, RagDollElement& out, BuildContext& ctx) {
        expectKind(v.is_object() && v.contains("rb") && v.size() == 1, "a record { \"rb\": path }", v, ctx);
        FieldCodec<Ref<Rigidbody>>::read(v["rb"], out.rb, ctx);
    }
};

} // namespace dusk
