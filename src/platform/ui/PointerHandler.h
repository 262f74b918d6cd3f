#pragma once

#include <glm/vec2.hpp>

namespace dusk::ui {

// One pointer (the mouse, or one finger) as the UI event system reports it.
// Positions are screen pixels from the top-left corner, y down.
struct PointerEvent {
    int pointerId = 0;          // -1 the mouse, 0.. fingers by touch id
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};      // movement since the last event of this pointer
    glm::vec2 pressPosition{0.0f};
};

// What a UI element implements to receive pointer events. The event system
// sends a press to the topmost element under the pointer that blocks
// pointers, and the drags of that pointer to the element that took the press.
// Enter and exit follow the element under each pointer (a finger enters on
// its press and exits on its release).
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
};

} // namespace dusk::ui
