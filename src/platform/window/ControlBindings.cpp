/*
 * Keeps one optional control per action and device in slots_, where a row's index is the action's
 * position in kActions and the column is the BindDevice. rebind and load both leave no control in
 * two rows, so holder can answer with the first match. inputBindings flattens the table into the
 * lists the device mapper reads, adding second controls that nobody has claimed. store and load
 * carry the same table through the settings as control names.
 */
#include "platform/window/ControlBindings.h"

#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"

namespace dusk {

namespace {

// The position here is the action's row in slots_, and load settles clashes in this order, the
// earlier action keeping the control. Two actions must not share a default on one device, because
// the constructor copies the defaults without looking for clashes. An action with a null button is
// a move direction and uses the vector instead.
const BindableAction kActions[] = {
    {"interact", "actInteract", "Interact", {}, Key::E, MouseButton::Right, GamepadButton::A},
    {"drop", "actDrop", "Drop", {}, Key::G, std::nullopt, GamepadButton::B},
    {"store", "actStore", "Put In Inventory", {}, Key::Q, std::nullopt, GamepadButton::X},
    {"close", "actClose", "Close", {}, Key::Backspace, std::nullopt, GamepadButton::Y},
    {"menu", "actMenu", "Menu", {}, Key::Escape, std::nullopt, GamepadButton::Start},
    {"crouch", "actCrouch", "Crouch", {}, Key::C, std::nullopt, GamepadButton::LeftShoulder},
    {"run", "actRun", "Run", {}, Key::LeftShift, std::nullopt, GamepadButton::LeftStick},
    {"jump", "actJump", "Jump", {}, Key::Space, std::nullopt, GamepadButton::RightShoulder},
    {"shoot", "actShoot", "Fire1", {}, std::nullopt, MouseButton::Left, GamepadAxis::RightTrigger},
    {"forward", "actForward", nullptr, {0, 1}, Key::W, std::nullopt, std::nullopt},
    {"back", "actBack", nullptr, {0, -1}, Key::S, std::nullopt, std::nullopt},
    {"left", "actLeft", nullptr, {-1, 0}, Key::A, std::nullopt, std::nullopt},
    {"right", "actRight", nullptr, {1, 0}, Key::D, std::nullopt, std::nullopt},
};

// Second controls that stay beside the player's choices.
struct Alternate {
    Control control;
    std::string_view action;
};
// Each action named here must exist in kActions, since inputBindings dereferences the lookup
// without a test.
const Alternate kAlternates[] = {
    {Key::Return, "interact"}, {Key::LeftCtrl, "crouch"}, {GamepadButton::Back, "close"},
    {Key::Up, "forward"},      {Key::Down, "back"},       {Key::Left, "left"},
    {Key::Right, "right"},
};

// A pad button that stands for a key the game reads by its code (the
// flashlight's F).
constexpr GamepadButton kFlashlightPadButton = GamepadButton::DpadUp;

std::size_t indexOf(BindDevice device) { return static_cast<std::size_t>(device); }

} // namespace

std::span<const BindableAction> ControlBindings::actions() { return kActions; }

// The result points into kActions, so subtracting kActions from it gives the action's row in
// slots_.
const BindableAction* ControlBindings::action(std::string_view id) {
    for (const BindableAction& a : kActions) {
        if (a.id == id) return &a;
    }
    return nullptr;
}

ControlBindings::ControlBindings() {
    for (const BindableAction& a : kActions) slots_.push_back({a.keyboard, a.mouse, a.pad});
}

// Gives nothing both for an unknown id and for an action with no control on that device.
std::optional<Control> ControlBindings::bound(std::string_view id, BindDevice device) const {
    const BindableAction* a = action(id);
    if (a == nullptr) return std::nullopt;
    return slots_[static_cast<std::size_t>(a - kActions)][indexOf(device)];
}

// Looks only in the column of the control's own device and gives the row of the action that has
// it.
std::optional<std::size_t> ControlBindings::holder(const Control& control) const {
    const std::size_t d = indexOf(deviceOf(control));
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i][d] == control) return i;
    }
    return std::nullopt;
}

// Gives the action the control and hands its old one to the previous holder. From the defaults,
// binding "drop" to E finds "interact" on E, so "interact" gets G and the result is Swapped with
// "interact". If the action had no control there, the other is left unbound: "shoot" has no key,
// so binding it to E leaves "interact" without one. Choosing the control it already has changes
// nothing and reports Bound.
ControlBindings::Rebind ControlBindings::rebind(std::string_view id, const Control& control) {
    const BindableAction* a = action(id);
    const BindDevice device = deviceOf(control);
    // A control without a name is refused because the settings keep only names, and an empty name
    // there means unbound.
    if (a == nullptr || controlName(control).empty()) return {};
    if (a->button == nullptr && device != BindDevice::Keyboard) return {}; // the stick moves
    const std::size_t mine = static_cast<std::size_t>(a - kActions);
    const std::size_t d = indexOf(device);
    Rebind done{Result::Bound, {}};
    // The old control is handed over before the slot is overwritten below; the other order would
    // give both actions the same control.
    if (const auto other = holder(control); other && *other != mine) {
        slots_[*other][d] = slots_[mine][d];
        done = {Result::Swapped, std::string(kActions[*other].id)};
    }
    slots_[mine][d] = control;
    return done;
}

// Starts from the defaults to keep the fields that are not rebuilt here, such as padKeys, and
// clears only the lists filled from the slots.
InputBindings ControlBindings::inputBindings() const {
    InputBindings b = InputBindings::defaults();
    b.keys.clear();
    b.moveKeys.clear();
    b.mouseButtons.clear();
    b.padButtons.clear();
    b.padTriggers.clear();
    // Only the key branch tests for a null button. The others rely on rebind and load never giving
    // a move direction a mouse or pad control.
    const auto add = [&b](const BindableAction& a, const Control& c) {
        if (const Key* key = std::get_if<Key>(&c)) {
            if (a.button != nullptr) b.keys.push_back({*key, a.button});
            else b.moveKeys.push_back({*key, a.move});
        } else if (const MouseButton* m = std::get_if<MouseButton>(&c)) {
            b.mouseButtons.push_back({*m, a.button});
        } else if (const GamepadButton* p = std::get_if<GamepadButton>(&c)) {
            b.padButtons.push_back({*p, a.button});
        } else {
            b.padTriggers.push_back({std::get<GamepadAxis>(c), a.button});
        }
    };
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        for (const auto& slot : slots_[i]) {
            if (slot) add(kActions[i], *slot);
        }
    }
    // A second control is dropped as soon as any action holds it, even its own: with Enter bound
    // to "drop" it no longer interacts, and with Enter bound to "interact" it is not listed twice.
    for (const Alternate& alt : kAlternates) {
        if (!claimed(alt.control)) add(*action(alt.action), alt.control);
    }
    // Without this, one press of the button would both hold the player's action and press the key
    // it stands for.
    if (claimed(Control{kFlashlightPadButton})) std::erase_if(b.padKeys, [](const auto& k) {
        return k.button == kFlashlightPadButton;
    });
    return b;
}

std::string ControlBindings::settingKey(std::string_view action, BindDevice device) {
    return "binding." + std::string(bindDeviceName(device)) + "." + std::string(action);
}

// Writes every slot, with an empty string for an unbound one. load needs that to tell "unbound"
// from a missing entry, which means the default.
void ControlBindings::store(SettingsStore& settings) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        for (auto device : {BindDevice::Keyboard, BindDevice::Mouse, BindDevice::Pad}) {
            const std::string key = settingKey(kActions[i].id, device);
            if (const auto& slot = slots_[i][indexOf(device)]) settings.setString(key, controlName(*slot));
            else settings.setString(key, "");
        }
    }
}

// Starts from the defaults, so a missing or unusable entry simply leaves its slot as it was.
// Controls of different devices cannot clash, so each device is read and settled alone.
ControlBindings ControlBindings::load(const SettingsStore& settings) {
    ControlBindings loaded;
    const ControlBindings defaults;
    for (auto device : {BindDevice::Keyboard, BindDevice::Mouse, BindDevice::Pad}) {
        const std::size_t d = indexOf(device);
        // Read every entry of the device first, then settle clashes in action order.
        for (std::size_t i = 0; i < loaded.slots_.size(); ++i) {
            const std::string key = settingKey(kActions[i].id, device);
            if (!settings.hasKey(key)) continue;
            const std::string name = settings.getString(key);
            if (name.empty()) {
                loaded.slots_[i][d].reset();
                continue;
            }
            const auto control = controlNamed(device, name);
            if (!control || (kActions[i].button == nullptr && device != BindDevice::Keyboard)) {
                Log::warning("ControlBindings:: settings entry '" + key + "' names no control of the " +
                             std::string(bindDeviceName(device)) + " ('" + name + "'); the default applies");
                continue;
            }
            loaded.slots_[i][d] = control;
        }
        // Each action is compared with those before it, which are already settled. With "drop"
        // stored as E and no other entries, "interact" keeps E and "drop" returns to G.
        for (std::size_t i = 0; i < loaded.slots_.size(); ++i) {
            const auto& mine = loaded.slots_[i][d];
            if (!mine) continue;
            for (std::size_t j = 0; j < i; ++j) {
                if (loaded.slots_[j][d] != mine) continue;
                Log::warning("ControlBindings:: '" + controlName(*mine) + "' is bound to both '" +
                             std::string(kActions[j].id) + "' and '" + std::string(kActions[i].id) +
                             "' in the settings; '" + std::string(kActions[i].id) + "' gets its default");
                const auto& fallback = defaults.slots_[i][d];
                // The default is used only if no action holds it, later ones included. With "drop"
                // stored as E and "store" as G, "drop" loses E, finds G taken and ends up unbound.
                const bool free = fallback && !loaded.holder(*fallback);
                loaded.slots_[i][d] = free ? fallback : std::nullopt;
                break;
            }
        }
    }
    return loaded;
}

} // namespace dusk
