#pragma once

#include "platform/window/Key.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>

namespace dusk {

enum class InputEventType : std::uint8_t {
    None,
    KeyDown,
    KeyUp,
    TextInput,
    MouseButtonDown,
    MouseButtonUp,
    MouseMotion,
    MouseWheel,
    GamepadAdded,
    GamepadRemoved,
    GamepadButtonDown,
    GamepadButtonUp,
    GamepadAxis,
    TouchDown,
    TouchMove,
    TouchUp,
    WindowResized,
    WindowFocusLost,
    WindowFocusGained,
    Quit,
};

enum class MouseButton : std::uint8_t { None = 0, Left = 1, Middle = 2, Right = 3, X1 = 4, X2 = 5 };

// The buttons and axes of a standard (Xbox-layout) pad, in SDL's game
// controller order.
enum class GamepadButton : std::uint8_t {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight, Misc, Paddle1, Paddle2, Paddle3, Paddle4, Touchpad,
    Count
};

enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// One device event, neutral of the windowing library. A flat value with the
// fields every kind may use, so a frame's events fit in a reused vector.
//
// Units: mouse positions and deltas are in drawable pixels with the origin at
// the top-left (the 2-D drawing's space); touch positions and deltas are
// normalised to 0..1 of the window, origin top-left; stick axes are -1..1
// (y down positive, as the pad reports), triggers 0..1.
struct InputEvent {
    InputEventType type = InputEventType::None;
    std::uint32_t timestampMs = 0;

    Key key = Key::Unknown;      // KeyDown / KeyUp: the physical key (any scancode number)
    bool repeat = false;         // KeyDown from key repeat
    std::array<char, 32> text{}; // TextInput: UTF-8, zero-terminated

    MouseButton mouseButton = MouseButton::None;
    int clicks = 0;              // MouseButtonDown: 2 for a double click

    glm::vec2 position{0.0f};    // mouse or finger position
    glm::vec2 delta{0.0f};       // motion since the last event; wheel: x right, y away from the user

    std::int32_t device = 0;     // gamepad instance id (GamepadAdded: same id as later events)
    std::int64_t finger = 0;     // touch finger id, stable while the finger is down
    float pressure = 0.0f;

    GamepadButton gamepadButton = GamepadButton::A;
    GamepadAxis gamepadAxis = GamepadAxis::LeftX;
    float axisValue = 0.0f;

    glm::ivec2 size{0};          // WindowResized: new drawable size in pixels
};

} // namespace dusk
