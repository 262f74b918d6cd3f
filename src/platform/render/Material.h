#pragma once

#include "platform/render/RenderHandles.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dusk {

enum class ShaderKind : std::uint8_t {
    Lit,          // lit by ambient, point lights and the flashlight, fogged
    UnlitTexture, // colour times texture, fogged, no lighting
    LitDarkness,  // lit, but darker surfaces, shorter light reach and no highlights
};

// How a surface looks. Materials are shared: renderers point at one, and a
// change (say the darkness shader swap) shows on every renderer using it.
//
// Colours are sRGB as authored. Float properties the lit shaders read:
//   "_SpecularHighlights" (default 1)  highlight strength; the keyword
//                                      "_SPECULARHIGHLIGHTS_OFF" turns them off
//   "_Glossiness"         (default 0.25) 0 = broad dull highlight, 1 = tight
//   "_Darkness"           (default 0.45) albedo factor of LitDarkness
class Material {
public:
    ShaderKind shader = ShaderKind::Lit;
    glm::vec4 colour{1.0f};
    TextureHandle texture;         // none: plain colour
    glm::vec2 tiling{1.0f};        // texture repeats per uv unit (per metre on our primitives)
    glm::vec3 emission{0.0f};      // sRGB glow added after lighting (lamp bulbs, screens)

    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name, float fallback) const;
    bool hasFloat(std::string_view name) const;

    void enableKeyword(std::string_view keyword);
    void disableKeyword(std::string_view keyword);
    bool isKeywordEnabled(std::string_view keyword) const;

private:
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::string> keywords_;
};

} // namespace dusk
