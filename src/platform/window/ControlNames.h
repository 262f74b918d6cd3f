#pragma once

#include "platform/window/InputEvent.h"
#include "platform/window/Key.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace dusk {

// A control a player can bind an action to: a key, a mouse button, a pad
// button or a pad trigger.
using Control = std::variant<Key, MouseButton, GamepadButton, GamepadAxis>;

enum class BindDevice { Keyboard, Mouse, Pad };

std::string_view bindDeviceName(BindDevice device); // "keyboard", "mouse", "pad"
std::optional<BindDevice> bindDeviceNamed(std::string_view name);
BindDevice deviceOf(const Control& control);

// The name a player reads (and the settings store): "E", "Left Shift",
// "Right Click", "A", "LB", "RT". Pads show Xbox-layout glyph names.
// Empty for a control that cannot be bound (an unnamed key, a stick axis).
std::string controlName(const Control& control);
// The control of a name on a device; none for an unknown or unbindable name.
std::optional<Control> controlNamed(BindDevice device, std::string_view name);

} // namespace dusk
