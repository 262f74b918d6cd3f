#pragma once

#include "platform/render/Font.h"
#include "platform/render/RenderHandles.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace dusk {

// A rectangle in screen pixels, origin top-left, y down.
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    bool contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    Rect intersect(const Rect& o) const;
};

struct Vertex2D {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    std::uint32_t colour = 0xFFFFFFFFu; // RGBA8, sRGB, R in the lowest byte
};

enum class Batch2DMode : std::uint8_t { Colour, Texture, Text };

// A run of triangles drawn with one texture and one clip rectangle.
struct Batch2DCommand {
    Batch2DMode mode = Batch2DMode::Colour;
    TextureHandle texture;
    bool clipped = false;
    Rect clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Screen-space drawing for the HUD and menus: coloured and textured quads
// and text runs, in submission order (later draws on top), with nested clip
// rectangles. Reused every frame: clear() keeps the storage.
class Batch2D {
public:
    void clear();

    void rect(const Rect& r, const glm::vec4& colour);
    void image(const Rect& r, TextureHandle texture, const glm::vec4& tint = glm::vec4(1.0f),
               const Rect& uv = {0.0f, 0.0f, 1.0f, 1.0f});
    // Text with its first line's top-left at `topLeft`; returns its width.
    float text(const Font& font, glm::vec2 topLeft, std::string_view utf8, float sizePx, const glm::vec4& colour);

    // Later draws are cut to `r` (within any enclosing clip) until popClip().
    void pushClip(const Rect& r);
    void popClip();

    const std::vector<Vertex2D>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Batch2DCommand>& commands() const { return commands_; }
    bool empty() const { return commands_.empty(); }

    static std::uint32_t packColour(const glm::vec4& colour);

private:
    void begin(Batch2DMode mode, TextureHandle texture);
    void quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, std::uint32_t colour);

    std::vector<Vertex2D> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch2DCommand> commands_;
    std::vector<Rect> clips_;
};

} // namespace dusk
