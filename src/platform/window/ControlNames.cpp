/*
 * Translates controls to names and back. Both directions use the same tables and the same keyName,
 * so a name written to the settings reads back as the same control. A control that yields an empty
 * name counts as unbindable.
 */
#include "platform/window/ControlNames.h"

#include <array>
#include <utility>

namespace dusk {

namespace {

// Holds the keys whose names keyName cannot compute. Names must stay unique within a device,
// because the reverse lookup takes the first match.
constexpr std::pair<Key, std::string_view> kNamedKeys[] = {
    {Key::Return, "Enter"},        {Key::Escape, "Escape"},       {Key::Backspace, "Backspace"},
    {Key::Tab, "Tab"},             {Key::Space, "Space"},         {Key::Minus, "-"},
    {Key::Equals, "="},            {Key::Insert, "Insert"},       {Key::Home, "Home"},
    {Key::PageUp, "Page Up"},      {Key::Delete, "Delete"},       {Key::End, "End"},
    {Key::PageDown, "Page Down"},  {Key::Right, "Right"},         {Key::Left, "Left"},
    {Key::Down, "Down"},           {Key::Up, "Up"},               {Key::LeftCtrl, "Left Ctrl"},
    {Key::LeftShift, "Left Shift"}, {Key::LeftAlt, "Left Alt"},   {Key::RightCtrl, "Right Ctrl"},
    {Key::RightShift, "Right Shift"}, {Key::RightAlt, "Right Alt"},
};

constexpr std::pair<MouseButton, std::string_view> kMouseButtons[] = {
    {MouseButton::Left, "Left Click"}, {MouseButton::Right, "Right Click"}, {MouseButton::Middle, "Middle Click"},
    {MouseButton::X1, "Mouse 4"},      {MouseButton::X2, "Mouse 5"},
};

constexpr std::pair<GamepadButton, std::string_view> kPadButtons[] = {
    {GamepadButton::A, "A"},          {GamepadButton::B, "B"},
    {GamepadButton::X, "X"},          {GamepadButton::Y, "Y"},
    {GamepadButton::Back, "View"},    {GamepadButton::Start, "Menu"},
    {GamepadButton::LeftStick, "LS"}, {GamepadButton::RightStick, "RS"},
    {GamepadButton::LeftShoulder, "LB"}, {GamepadButton::RightShoulder, "RB"},
    {GamepadButton::DpadUp, "D-pad Up"}, {GamepadButton::DpadDown, "D-pad Down"},
    {GamepadButton::DpadLeft, "D-pad Left"}, {GamepadButton::DpadRight, "D-pad Right"},
};

// The stick axes are left out on purpose of the lookup: they get an empty name and so cannot be
// bound.
constexpr std::pair<GamepadAxis, std::string_view> kPadTriggers[] = {
    {GamepadAxis::LeftTrigger, "LT"}, {GamepadAxis::RightTrigger, "RT"},
};

// Gives an empty view for a value the table lacks, which callers pass on as "no name".
template <class T, std::size_t N>
std::string_view nameIn(const std::pair<T, std::string_view> (&table)[N], T value) {
    for (const auto& [v, name] : table) {
        if (v == value) return name;
    }
    return {};
}

// Computes letters, digits and function keys from their distance to the start of their range, so
// each range must stay contiguous in Key. Key::C lies 2 after Key::A and gives "C"; Key::F5 lies 4
// after Key::F1 and gives "F5".
std::string keyName(Key key) {
    const int code = static_cast<int>(key);
    if (code >= static_cast<int>(Key::A) && code <= static_cast<int>(Key::Z)) {
        return std::string(1, static_cast<char>('A' + code - static_cast<int>(Key::A)));
    }
    // Zero comes after nine in the key codes, hence the order of the string: Num0 is at offset 9
    // and picks '0'.
    if (code >= static_cast<int>(Key::Num1) && code <= static_cast<int>(Key::Num0)) {
        return std::string(1, "1234567890"[code - static_cast<int>(Key::Num1)]);
    }
    if (code >= static_cast<int>(Key::F1) && code <= static_cast<int>(Key::F12)) {
        return "F" + std::to_string(code - static_cast<int>(Key::F1) + 1);
    }
    return std::string(nameIn(kNamedKeys, key));
}

} // namespace

// These words are part of the settings keys, so changing one would orphan the bindings already
// saved under it.
std::string_view bindDeviceName(BindDevice device) {
    switch (device) {
        case BindDevice::Mouse: return "mouse";
        case BindDevice::Pad: return "pad";
        default: return "keyboard";
    }
}

// Compares against bindDeviceName itself, so the two directions cannot drift apart.
std::optional<BindDevice> bindDeviceNamed(std::string_view name) {
    for (auto d : {BindDevice::Keyboard, BindDevice::Mouse, BindDevice::Pad}) {
        if (bindDeviceName(d) == name) return d;
    }
    return std::nullopt;
}

// Pad buttons and pad axes are separate types in the variant but share one device.
BindDevice deviceOf(const Control& control) {
    if (std::holds_alternative<Key>(control)) return BindDevice::Keyboard;
    if (std::holds_alternative<MouseButton>(control)) return BindDevice::Mouse;
    return BindDevice::Pad;
}

std::string controlName(const Control& control) {
    if (const Key* key = std::get_if<Key>(&control)) return keyName(*key);
    if (const MouseButton* b = std::get_if<MouseButton>(&control)) return std::string(nameIn(kMouseButtons, *b));
    if (const GamepadButton* b = std::get_if<GamepadButton>(&control)) return std::string(nameIn(kPadButtons, *b));
    return std::string(nameIn(kPadTriggers, std::get<GamepadAxis>(control)));
}

// The device is needed because names repeat between devices: "A" is both a key and a pad button.
std::optional<Control> controlNamed(BindDevice device, std::string_view name) {
    // Codes without a name also yield an empty string, so an empty search would otherwise match
    // the first of them.
    if (name.empty()) return std::nullopt;
    switch (device) {
        case BindDevice::Keyboard:
            // Tries every code up to RightAlt, gaps included, since those have empty names and
            // cannot match. A named key with a higher code would not be found until this bound is
            // raised.
            for (int code = 1; code <= static_cast<int>(Key::RightAlt); ++code) {
                if (keyName(static_cast<Key>(code)) == name) return Control{static_cast<Key>(code)};
            }
            return std::nullopt;
        case BindDevice::Mouse:
            for (const auto& [b, n] : kMouseButtons) {
                if (n == name) return Control{b};
            }
            return std::nullopt;
        case BindDevice::Pad:
            for (const auto& [b, n] : kPadButtons) {
                if (n == name) return Control{b};
            }
            for (const auto& [a, n] : kPadTriggers) {
                if (n == name) return Control{a};
            }
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace dusk
