#pragma once

#include "platform/render/Image.h"
#include "platform/render/RenderHandles.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

struct Glyph {
    char32_t codePoint = 0;
    glm::vec2 uvMin{0.0f}, uvMax{0.0f}; // in the atlas, 0..1
    glm::vec2 offset{0.0f};             // pen to the quad's top-left, y down, at the base size
    glm::vec2 size{0.0f};               // quad size at the base size
    float advance = 0.0f;
};

// A quad of laid-out text, in pixels (y down) at the requested size.
struct GlyphQuad {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
};

// A TrueType font rasterised once by FreeType into a signed-distance atlas
// (one channel, edge at 0.5), so text stays sharp at any size, on screen and
// on a plate in the world. Covers Latin-1 and common punctuation; other
// characters draw as '?'.
class Font {
public:
    static std::unique_ptr<Font> load(const std::string& path, int basePixelSize = 40);

    const Glyph& glyph(char32_t codePoint) const;
    const Image& atlas() const { return atlas_; }

    float lineHeight(float sizePx) const { return lineHeight_ * sizePx / baseSize_; }
    float ascent(float sizePx) const { return ascent_ * sizePx / baseSize_; }
    // Width of the widest line.
    float measure(std::string_view utf8, float sizePx) const;
    // The distance-field spread in atlas pixels (the shader's softness scale).
    float spread() const { return spread_; }

    // Lays `utf8` out with the first line's top-left at `topLeft` ('\n'
    // starts a new line) and calls emit(const GlyphQuad&) for each visible
    // glyph; returns the widest line's width.
    template <typename Emit>
    float layout(std::string_view utf8, float sizePx, glm::vec2 topLeft, Emit&& emit) const;

    // The GPU copy of the atlas, set by the renderer that uploads it.
    TextureHandle texture;

private:
    Font() = default;
    const Glyph* find(char32_t codePoint) const;

    Image atlas_;
    std::vector<Glyph> glyphs_; // sorted by code point
    const Glyph* fallback_ = nullptr;
    float baseSize_ = 40.0f;
    float lineHeight_ = 48.0f;
    float ascent_ = 36.0f;
    float spread_ = 6.0f;
};

} // namespace dusk

#include "platform/render/Utf8.h"

namespace dusk {

template <typename Emit>
float Font::layout(std::string_view utf8, float sizePx, glm::vec2 topLeft, Emit&& emit) const {
    float scale = sizePx / baseSize_;
    glm::vec2 pen(topLeft.x, topLeft.y + ascent_ * scale);
    float widest = 0.0f;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = nextCodePoint(utf8, i);
        if (cp == U'\n') {
            widest = std::max(widest, pen.x - topLeft.x);
            pen = {topLeft.x, pen.y + lineHeight_ * scale};
            continue;
        }
        const Glyph& g = glyph(cp);
        if (g.size.x > 0.0f) {
            GlyphQuad q;
            q.min = pen + g.offset * scale;
            q.max = q.min + g.size * scale;
            q.uvMin = g.uvMin;
            q.uvMax = g.uvMax;
            emit(q);
        }
        pen.x += g.advance * scale;
    }
    return std::max(widest, pen.x - topLeft.x);
}

} // namespace dusk
