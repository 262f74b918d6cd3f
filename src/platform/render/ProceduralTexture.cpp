/*
 * Computes colours from seeded noise, with one function per pattern that maps (u, v) in 0..1 to a
 * colour. shaderFor picks the function; generateTexture runs it for a whole image and
 * samplePattern for one point. The factors on u and v equal the periods passed to the noise beside
 * them, and the textures rely on that to repeat without a seam, so change both together. Colours
 * may leave 0..1 on the way; toByte clamps them for images.
 */
#include "platform/render/ProceduralTexture.h"

#include "platform/render/TileableNoise.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dusk {

namespace {

using Shader = glm::vec3 (*)(const TileableNoise&, float u, float v);

// Scales byte values to 0..1 and leaves them sRGB encoded; the mixing below works on those encoded
// values.
glm::vec3 srgb(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

glm::vec3 wood(const TileableNoise& n, float u, float v) {
    constexpr int kPlanks = 4;
    float pu = u * kPlanks;
    // At u = 0.3, pu is 1.2: plank 1, a fifth of the way across.
    int plank = static_cast<int>(std::floor(pu));
    float across = pu - static_cast<float>(plank);
    float tint = n.hash01(plank, 7);
    // Each plank is two boards long with its joint at its own place.
    float along = std::fmod(v * 2.0f + n.hash01(plank, 3), 1.0f);
    // The offset can push the floor to 2, which is the first board coming round again. With offset
    // 0.5, v = 0.9 gives 2.3 and board 0, the same board as v = 0.1, so its tint matches across
    // the texture's edge.
    int board = static_cast<int>(std::floor(v * 2.0f + n.hash01(plank, 3))) % 2;
    float boardTint = n.hash01(plank, 11 + board);

    // Grain: lines along the plank, gently wavering, with fine fibres.
    float warp = n.fractal(u * 8.0f, v * 1.0f, 8, 1, 4);
    // `across` alone runs through six waves per plank; the noise bends them and tint shifts their
    // phase so planks differ.
    float rings = 0.5f + 0.5f * std::sin((across * 3.0f + warp * 2.5f + tint * 9.0f) * glm::two_pi<float>() * 2.0f);
    float fibres = n.fractal(u * 256.0f, v * 4.0f, 256, 4, 3);
    glm::vec3 dark = srgb(52, 32, 20), light = srgb(112, 74, 46);
    glm::vec3 c = glm::mix(dark, light, std::pow(rings, 0.8f) * 0.6f + fibres * 0.4f);
    c *= 0.8f + 0.35f * (tint * 0.6f + boardTint * 0.4f);
    // Worn paths are lighter and duller; grime gathers in blotches.
    float grime = n.fractal(u * 3.0f, v * 3.0f, 3, 3, 3);
    c *= 0.85f + 0.3f * grime;
    // Gaps between planks (about 1.5 % of a plank's width) and at board joints.
    float seam = std::min(across, 1.0f - across) / 0.015f;
    // Measured in board lengths, half the texture each, while `across` is in planks, a quarter
    // each. The two gaps thus reach 0.003 and 0.00375 of the texture, nearly the same width.
    float joint = std::min(along, 1.0f - along) / 0.006f;
    // 0 in the gap and 1 on the wood; the nearer of the two edges decides.
    float gap = glm::smoothstep(0.4f, 1.0f, std::min(seam, joint));
    return glm::mix(srgb(14, 9, 6), c, gap);
}

glm::vec3 plaster(const TileableNoise& n, float u, float v) {
    glm::vec3 base = srgb(178, 168, 148);
    float blotch = n.fractal(u * 4.0f, v * 4.0f, 4, 4, 5);
    float grain = n.value(u * 256.0f, v * 256.0f, 256, 256);
    glm::vec3 c = base * (0.82f + 0.3f * blotch) * (0.94f + 0.1f * grain);
    // Water stains: brownish rings where a slow noise crosses a threshold.
    float stain = n.fractal(u * 2.0f + 17.0f, v * 2.0f, 2, 2, 4);
    float inside = glm::smoothstep(0.56f, 0.62f, stain);
    // The difference of two ramps makes a band: 0 up to 0.54, 1 at 0.58 and 0 again from 0.64, so
    // only the stain's edge darkens, by up to a quarter.
    float rim = glm::smoothstep(0.54f, 0.58f, stain) - glm::smoothstep(0.58f, 0.64f, stain);
    c = glm::mix(c, c * srgb(200, 170, 120), inside * 0.6f);
    c *= 1.0f - 0.25f * rim;
    return c;
}

glm::vec3 wallpaper(const TileableNoise& n, float u, float v) {
    constexpr int kMotifs = 4;
    glm::vec2 p(u * kMotifs, v * kMotifs);
    glm::vec2 cell = glm::fract(p) * 2.0f - 1.0f; // -1..1 inside one motif
    // Alternate rows are shifted half a motif (a drop match).
    glm::vec2 shifted = glm::fract(p + glm::vec2(0.5f, 0.5f)) * 2.0f - 1.0f;

    auto flower = [](glm::vec2 q) {
        // Shrinking y before taking the length makes the flower a quarter taller than wide.
        float r = glm::length(q * glm::vec2(1.0f, 0.8f));
        float a = std::atan2(q.y, q.x);
        // Six petals, with the outline between 0.28 and 0.56 from the centre.
        float petals = 0.42f + 0.14f * std::cos(a * 6.0f);
        float shape = 1.0f - glm::smoothstep(petals - 0.03f, petals + 0.03f, r);
        float hole = glm::smoothstep(0.08f, 0.12f, r);
        return shape * (0.4f + 0.6f * hole);
    };
    // Zero where |x| + |y| = 1, a diamond through the midpoints of the cell's sides, such as (0.5,
    // 0.5). Neighbouring diamonds touch there and form the lattice.
    float lattice = std::abs(std::abs(cell.x) + std::abs(cell.y) - 1.0f);
    float vine = 1.0f - glm::smoothstep(0.02f, 0.05f, lattice);
    float motif = std::max(flower(cell), flower(shifted) * 0.6f);
    // 32 whole waves over the texture, so the stripes meet at its edges.
    float stripe = 0.5f + 0.5f * std::cos(u * kMotifs * 8.0f * glm::two_pi<float>());

    glm::vec3 ground = srgb(58, 72, 54) * (0.92f + 0.08f * stripe);
    glm::vec3 ink = srgb(150, 126, 70);
    glm::vec3 c = glm::mix(ground, ink, std::max(motif, vine * 0.7f));
    // Age: yellowed, darker toward blotches, faint vertical streaks.
    float age = n.fractal(u * 3.0f, v * 3.0f, 3, 3, 5);
    float streak = n.value(u * 48.0f, v * 2.0f, 48, 2);
    c = glm::mix(c, c * srgb(230, 210, 160), 0.5f);
    c *= (0.75f + 0.35f * age) * (0.93f + 0.1f * streak);
    return c;
}

glm::vec3 stone(const TileableNoise& n, float u, float v) {
    constexpr int kCells = 5;
    // The second noise is read 9 units along so that x and y bend differently; equal values would
    // push every point along one diagonal.
    glm::vec2 warp(n.fractal(u * 4.0f, v * 4.0f, 4, 4, 3), n.fractal(u * 4.0f + 9.0f, v * 4.0f, 4, 4, 3));
    float f1 = 0.0f, f2 = 0.0f;
    std::uint32_t id = 0;
    n.cells(u * kCells + (warp.x - 0.5f) * 0.35f, v * kCells + (warp.y - 0.5f) * 0.35f, kCells, kCells, f1, f2, id);
    float edge = f2 - f1;
    // Reads the other way round from its name: 0 in the joint, up to an edge of 0.03, and 1 on the
    // stone from 0.09.
    float mortar = glm::smoothstep(0.03f, 0.09f, edge);
    // The low byte of the cell's id gives each stone one even tone, for a factor of 0.7 to 1.15.
    float tone = static_cast<float>(id & 0xFF) / 255.0f;
    float rough = n.fractal(u * 32.0f, v * 32.0f, 32, 32, 4);
    glm::vec3 rock = srgb(118, 114, 106) * (0.7f + 0.45f * tone) * (0.75f + 0.45f * rough);
    rock *= 0.85f + 0.25f * glm::smoothstep(0.0f, 0.3f, edge); // rounded block edges
    glm::vec3 joint = srgb(46, 42, 38) * (0.8f + 0.4f * rough);
    return glm::mix(joint, rock, mortar);
}

Shader shaderFor(TexturePattern pattern) {
    switch (pattern) {
    case TexturePattern::Wood: return wood;
    case TexturePattern::Plaster: return plaster;
    case TexturePattern::Wallpaper: return wallpaper;
    case TexturePattern::Stone: return stone;
    }
    // Reached only by a value outside the enum.
    return plaster;
}

// Adding 0.5 rounds to nearest: 0.5 becomes 128, and 1.0 gives 255.5, which still cuts to 255.
std::uint8_t toByte(float c) { return static_cast<std::uint8_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); }

} // namespace

glm::vec3 samplePattern(TexturePattern pattern, std::uint32_t seed, glm::vec2 uv) {
    // floor also wraps negatives: -0.25 becomes 0.75.
    glm::vec2 wrapped = uv - glm::floor(uv);
    return shaderFor(pattern)(TileableNoise(seed), wrapped.x, wrapped.y);
}

Image generateTexture(TexturePattern pattern, int size, std::uint32_t seed) {
    Image image(size, size, 4);
    TileableNoise noise(seed);
    Shader shade = shaderFor(pattern);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples pixel centres: size 4 gives 0.125 to 0.875. Staying below 1 keeps the plank
            // number in 0..3.
            glm::vec3 c = shade(noise, (x + 0.5f) / size, (y + 0.5f) / size);
            std::uint8_t* p = image.at(x, y);
            p[0] = toByte(c.r);
            p[1] = toByte(c.g);
            p[2] = toByte(c.b);
            p[3] = 255;
        }
    }
    return image;
}

const char* texturePatternName(TexturePattern pattern) {
    switch (pattern) {
    case TexturePattern::Wood: return "wood";
    case TexturePattern::Plaster: return "plaster";
    case TexturePattern::Wallpaper: return "wallpaper";
    case TexturePattern::Stone: return "stone";
    }
    return "?";
}

TextureName readTextureName(std::string_view name) {
    TextureName read;
    read.patternName = name;
    if (auto hash = name.find('#'); hash != std::string_view::npos) {
        read.patternName = name.substr(0, hash);
        const char* first = name.data() + hash + 1;
        const char* last = name.data() + name.size();
        auto [end, error] = std::from_chars(first, last, read.seed);
        // The number must fill the rest of the name: "wood#12" passes, while "wood#12x" stops
        // early and "wood#" has no digits, so both set badSeed.
        read.badSeed = error != std::errc() || end != last;
    }
    // A new pattern has to join this list as well as the switches, or its name won't be
    // recognized.
    for (TexturePattern p : {TexturePattern::Wood, TexturePattern::Plaster, TexturePattern::Wallpaper, TexturePattern::Stone}) {
        if (read.patternName == texturePatternName(p)) read.pattern = p;
    }
    return read;
}

} // namespace dusk
