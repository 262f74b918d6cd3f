/*
 * Fills in the default table that ties keys, mouse buttons and pad controls to engine button
 * names, movement directions and key codes.
 */
#include "platform/window/InputBindings.h"

namespace dusk {

InputBindings InputBindings::defaults() {
    InputBindings b;
    // The names are string literals, so the plain pointers kept in the bindings stay valid however
    // often the table is copied.
    b.keys = {
        {Key::E, "Interact"},          {Key::G, "Drop"},     {Key::Q, "Put In Inventory"},
        {Key::Backspace, "Close"},     {Key::Escape, "Menu"}, {Key::C, "Crouch"},
        {Key::LeftCtrl, "Crouch"},     {Key::LeftShift, "Run"}, {Key::Space, "Jump"},
        {Key::Return, "Interact"},      {Key::Tab, "Menu Next Tab"}, {Key::I, "Menu Next Tab"},
    };
    // Opposite keys are exact negatives, so W and S add up to zero, while W and D add up to {1,
    // 1}, which is longer than one unit.
    b.moveKeys = {
        {Key::W, {0, 1}},  {Key::S, {0, -1}},  {Key::A, {-1, 0}},   {Key::D, {1, 0}},
        {Key::Up, {0, 1}}, {Key::Down, {0, -1}}, {Key::Left, {-1, 0}}, {Key::Right, {1, 0}},
    };
    b.mouseButtons = {{MouseButton::Left, "Fire1"}, {MouseButton::Right, "Interact"}};
    // A is listed here and in padKeys, so it stands for both "Interact" and the Return key code.
    b.padButtons = {
        {GamepadButton::A, "Interact"},         {GamepadButton::B, "Drop"},
        {GamepadButton::X, "Put In Inventory"}, {GamepadButton::Y, "Close"},
        {GamepadButton::Start, "Menu"},         {GamepadButton::Back, "Close"},
        {GamepadButton::LeftShoulder, "Crouch"}, {GamepadButton::LeftStick, "Run"},
        {GamepadButton::RightShoulder, "Jump"},
    };
    b.padTriggers = {{GamepadAxis::RightTrigger, "Fire1"}};
    // The pad's cross and A also steer the menus, as the arrow keys and Enter do.
    b.padKeys = {{GamepadButton::DpadUp, KeyCode::F},       {GamepadButton::DpadUp, KeyCode::Up},
                 {GamepadButton::DpadDown, KeyCode::Down},  {GamepadButton::DpadLeft, KeyCode::Left},
                 {GamepadButton::DpadRight, KeyCode::Right}, {GamepadButton::A, KeyCode::Return}};
    return b;
}

} // namespace dusk
