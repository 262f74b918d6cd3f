#pragma once

#include <array>
#include <string_view>

#include "platform/render/Material.h"
#include "platform/scene/FieldCodec.h"

namespace dusk {

// Shaders named in scene files by their kind's name.
template <>
struct EnumTraits<ShaderKind> {
    static constexpr std::array<std::string_view, 3> names{"Lit", "UnlitTexture", "LitDarkness"};
};

} // namespace dusk
