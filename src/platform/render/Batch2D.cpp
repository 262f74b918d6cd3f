/*
 * Gathers rectangles, images and text into shared vertex and index lists plus a list of draw
 * commands. Each drawing call first runs begin(), which continues the last command or opens a new
 * one, and then quad() adds geometry to it. The current clip is copied into the command, so
 * changing it affects only later drawing.
 */
#include "platform/render/Batch2D.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace dusk {

Rect Rect::intersect(const Rect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    // Rectangles that don't meet get size 0, not a negative one: spans 0 to 10 and 20 to 30 give
    // width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::uint32_t Batch2D::packColour(const glm::vec4& colour) {
    // The cast truncates, so adding 0.5 rounds to nearest: 0.5 becomes 128. Red ends up in the
    // lowest byte.
    glm::vec4 c = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
    return static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.g) << 8 |
           static_cast<std::uint32_t>(c.b) << 16 | static_cast<std::uint32_t>(c.a) << 24;
}

void Batch2D::clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clips_.clear();
}

void Batch2D::begin(Batch2DMode mode, TextureHandle texture) {
    bool clipped = !clips_.empty();
    Rect clip = clipped ? clips_.back() : Rect{};
    if (!commands_.empty()) {
        const Batch2DCommand& last = commands_.back();
        bool sameClip = last.clipped == clipped &&
                        (!clipped || (last.clip.x == clip.x && last.clip.y == clip.y &&
                                      last.clip.width == clip.width && last.clip.height == clip.height));
        // Only the last command may be extended; joining an earlier one would change the drawing
        // order.
        if (last.mode == mode && last.texture == texture && sameClip) return;
    }
    Batch2DCommand cmd;
    cmd.mode = mode;
    cmd.texture = texture;
    cmd.clipped = clipped;
    cmd.clip = clip;
    cmd.firstIndex = static_cast<std::uint32_t>(indices_.size());
    commands_.push_back(cmd);
}

void Batch2D::quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, std::uint32_t colour) {
    // Needs a command from begin(). With 4 vertices present, the triangles are 4, 5, 6 and 4, 6,
    // 7.
    auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.push_back({min, uvMin, colour});
    vertices_.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, colour});
    vertices_.push_back({max, uvMax, colour});
    vertices_.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, colour});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    commands_.back().indexCount += 6;
}

void Batch2D::rect(const Rect& r, const glm::vec4& colour) {
    begin(Batch2DMode::Colour, {});
    quad({r.x, r.y}, {r.x + r.width, r.y + r.height}, {0.0f, 0.0f}, {1.0f, 1.0f}, packColour(colour));
}

void Batch2D::image(const Rect& r, TextureHandle texture, const glm::vec4& tint, const Rect& uv) {
    begin(Batch2DMode::Texture, texture);
    quad({r.x, r.y}, {r.x + r.width, r.y + r.height}, {uv.x, uv.y}, {uv.x + uv.width, uv.y + uv.height},
         packColour(tint));
}

float Batch2D::text(const Font& font, glm::vec2 topLeft, std::string_view utf8, float sizePx,
                    const glm::vec4& colour) {
    begin(Batch2DMode::Text, font.texture);
    std::uint32_t packed = packColour(colour);
    return font.layout(utf8, sizePx, topLeft,
                       [&](const GlyphQuad& q) { quad(q.min, q.max, q.uvMin, q.uvMax, packed); });
}

// Intersecting with the current clip means a nested clip can only shrink the visible area.
void Batch2D::pushClip(const Rect& r) { clips_.push_back(clips_.empty() ? r : clips_.back().intersect(r)); }

void Batch2D::popClip() {
    // A pop without a matching push is ignored.
    if (!clips_.empty()) clips_.pop_back();
}

} // namespace dusk
