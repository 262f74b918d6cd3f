#pragma once

#include "platform/window/ControlNames.h"
#include "platform/window/InputBindings.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

class SettingsStore;

// One action a player can rebind: what it does in the engine (holds a named
// button, or pushes the move stick one way) and its default controls.
struct BindableAction {
    std::string_view id;    // stable: settings keys and journal events
    std::string_view term;  // its name on the controls screen
    const char* button;     // the engine button it holds; null for a move direction
    glm::vec2 move{0.0f};   // the direction a move action pushes
    std::optional<Control> keyboard;
    std::optional<Control> mouse;
    std::optional<Control> pad;
};

// The player's bindings: one control per action and device. Rebinding to a
// control another action holds swaps the two; the move directions have no
// pad control (the left stick moves) and refuse one. A few second keys stay
// bound beside the choices (Enter interacts, the arrows move, Left Ctrl
// crouches, the pad's View closes) until the player gives that control to
// another action. Bindings are kept in the settings as
// "binding.<device>.<action>" = the control's name.
class ControlBindings {
public:
    static std::span<const BindableAction> actions();
    static const BindableAction* action(std::string_view id);

    ControlBindings(); // the defaults

    std::optional<Control> bound(std::string_view action, BindDevice device) const;

    enum class Result { Bound, Swapped, Refused };
    struct Rebind {
        Result result = Result::Refused;
        std::string swappedWith; // the action that took the old control, when swapped
    };
    Rebind rebind(std::string_view action, const Control& control);
    void resetToDefaults() { *this = ControlBindings(); }

    // What the device mapper reads.
    InputBindings inputBindings() const;

    static std::string settingKey(std::string_view action, BindDevice device);
    void store(SettingsStore& settings) const;
    // A corrupt entry (no such control, the wrong device, a control two
    // entries claim) falls back to that action's default, with a warning.
    static ControlBindings load(const SettingsStore& settings);

private:
    using Slots = std::array<std::optional<Control>, 3>; // by BindDevice
    std::optional<std::size_t> holder(const Control& control) const;
    bool claimed(const Control& control) const { return holder(control).has_value(); }

    std::vector<Slots> slots_; // by action index
};

} // namespace dusk
