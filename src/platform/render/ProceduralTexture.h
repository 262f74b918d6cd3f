#pragma once

#include "platform/render/Image.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace dusk {

enum class TexturePattern { Wood, Plaster, Wallpaper, Stone };

// Surface pictures made by our own code: square RGBA images (sRGB) that tile
// seamlessly in both directions. The same pattern, size and seed always give
// the same pixels.
//   Wood:      dark floorboards, four planks across with staggered joints
//   Plaster:   worn off-white wall with blotches and water stains
//   Wallpaper: faded damask in muted green and ochre, four motifs across
//   Stone:     irregular grey blocks with dark mortar
Image generateTexture(TexturePattern pattern, int size, std::uint32_t seed = 1);

// The pattern's sRGB colour at a texture coordinate; periodic with period 1
// in u and v (generateTexture samples pixel centres of one period).
glm::vec3 samplePattern(TexturePattern pattern, std::uint32_t seed, glm::vec2 uv);

const char* texturePatternName(TexturePattern pattern);

// A texture's name in a material: a pattern with an optional "#seed"
// ("wood#3"), or else a picture file of the content folder.
struct TextureName {
    std::optional<TexturePattern> pattern; // empty: a picture file
    std::string_view patternName;          // the name before '#'
    std::uint32_t seed = 1;
    bool badSeed = false;                  // what follows '#' is not a whole number
};
TextureName readTextureName(std::string_view name);

} // namespace dusk
