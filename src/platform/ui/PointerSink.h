#pragma once

#include "platform/ui/PointerHandler.h"

namespace dusk::ui {

// Where the device layer sends raw pointer traffic (the mouse while the
// cursor is free, and every finger) in screen pixels. The UI event system
// takes it by setting itself as the runtime's PointerSink service; a press
// it does not take (no element under the pointer blocks it) returns false,
// and the device layer then treats the finger as the joystick (left half of
// the screen) or the look drag (right half).
class PointerSink {
public:
    virtual ~PointerSink() = default;
    virtual bool pointerDown(const PointerEvent& e) = 0;
    virtual void pointerMove(const PointerEvent& e) = 0;
    virtual void pointerUp(const PointerEvent& e) = 0;
};

} // namespace dusk::ui
