#pragma once

#include <glm/vec2.hpp>

namespace dusk::ui {

// How far the screen's usable area stays in from each edge (notches,
// rounded corners, system bars), in pixels.
struct SafeInsets {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

// A rectangle in pixels with the origin at the bottom-left, y up: how the
// safe area is reported to game code, like the anchors it feeds.
struct PixelRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    bool operator==(const PixelRect&) const = default;
};

// The drawable screen the UI lays out on: its size in pixels and its safe
// area. Insets larger than the screen are clamped so the area never turns
// inside out.
class UiScreen {
public:
    void set(glm::vec2 sizePx, SafeInsets insets = {});

    glm::vec2 size() const { return size_; }
    const SafeInsets& insets() const { return insets_; }
    PixelRect safeArea() const;

private:
    glm::vec2 size_{1280.0f, 720.0f};
    SafeInsets insets_;
};

} // namespace dusk::ui
