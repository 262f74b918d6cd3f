#pragma once

#include "platform/render/MaterialLibrary.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Runtime.h"

#include <string>

namespace dusk {

// A field naming a material of the game's MaterialLibrary. A scene that
// names a material the library lacks is refused at load (when the runtime
// has a library; tests without one take any name).
struct MaterialName {
    std::string name;
};

template <>
struct FieldCodec<MaterialName> {
    static void read(const nlohmann::json& v, MaterialName& out, BuildContext& ctx) {
        expectKind(v.is_string(), "a material name", v, ctx);
        out.name = v.get<std::string>();
        const MaterialLibrary* library = ctx.runtime().service<MaterialLibrary>();
        if (library != nullptr && library->find(out.name) == nullptr) ctx.fail("unknown material '" + out.name + "'");
    }
};

} // namespace dusk
