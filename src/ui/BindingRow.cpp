/*
 * Shows one action's controls for keyboard, mouse and pad, and lets the player replace them. A
 * press on a button goes through listen to the capture service, whose answer comes back to bind.
 * bind changes the stored bindings, and the settings listener registered in start redraws the row.
 * The settings hold the truth: show and bind load the bindings afresh each time and the row keeps
 * no copy.
 */
#include "ui/BindingRow.h"

#include "platform/audio/AudioManager.h"
#include "platform/base/Localization.h"
#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "platform/window/ControlBindings.h"
#include "platform/window/ControlCapture.h"
#include "ui/VelTextButton.h"

namespace veldrift {

namespace {
constexpr dusk::BindDevice kDevices[] = {dusk::BindDevice::Keyboard, dusk::BindDevice::Mouse, dusk::BindDevice::Pad};
// Child names by button index. The order must match the BindDevice values, because buttons_ is
// filled by this index and read by the device's value.
constexpr const char* kButtonNames[] = {"Keyboard", "Mouse", "Pad"};
} // namespace

void BindingRow::describe(dusk::TypeBuilder<BindingRow>& t) {
    t.field("action", &BindingRow::action)
        .operation("ListenKeyboard", &BindingRow::ListenKeyboard)
        .operation("ListenMouse", &BindingRow::ListenMouse)
        .operation("ListenPad", &BindingRow::ListenPad);
}

void BindingRow::awake() {
    // An unknown action is only logged; the row still looks up its parts.
    if (dusk::ControlBindings::action(action) == nullptr) {
        dusk::Log::error("BindingRow on " + transform().path() + ": no action named '" + action + "'");
    }
    if (const dusk::Transform* label = transform().find("Label")) {
        label_ = dusk::Ref<dusk::ui::Text>(label->object().getComponent<dusk::ui::Text>());
    }
    // A missing child leaves its slot empty, and the code that uses the slots checks for that.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (const dusk::Transform* button = transform().find(kButtonNames[i])) {
            buttons_[i] = dusk::Ref<VelTextButton>(button->object().getComponent<VelTextButton>());
        }
    }
}

void BindingRow::start() {
    if (const dusk::BindableAction* a = dusk::ControlBindings::action(action); a != nullptr && label_) {
        label_->setTerm(a->term);
    }
    show();
    if (dusk::SettingsStore* settings = runtime().settings()) {
        settingsListener_ = settings->addChangeListener([this](std::string_view key) {
            // Reacts to the keys of other actions too, so a rebinding made in another row also
            // redraws this one.
            if (key.empty() || key.starts_with("binding.")) show();
        });
    }
}

void BindingRow::onDestroy() {
    // The listener captures this row, so it must be removed before the row is gone. An id of 0
    // means none was registered.
    if (dusk::SettingsStore* settings = runtime().settings(); settings != nullptr && settingsListener_ != 0) {
        settings->removeChangeListener(settingsListener_);
    }
    // A capture still waiting would call back into the destroyed row.
    if (auto* capture = runtime().service<dusk::ControlCapture>()) capture->cancel();
}

std::string BindingRow::shown(dusk::BindDevice device) const {
    const auto& button = buttons_[static_cast<std::size_t>(device)];
    return button && button->label() != nullptr ? button->label()->text() : std::string();
}

void BindingRow::show() {
    const dusk::SettingsStore* settings = runtime().settings();
    // Without a settings store the default-constructed bindings are shown.
    const dusk::ControlBindings bindings = settings != nullptr ? dusk::ControlBindings::load(*settings)
                                                               : dusk::ControlBindings();
    for (dusk::BindDevice device : kDevices) {
        const auto& button = buttons_[static_cast<std::size_t>(device)];
        if (!button || button->label() == nullptr) continue;
        const auto control = bindings.bound(action, device);
        // An action with no control on this device gets a dash. Setting the text also replaces the
        // prompt that listen put there.
        button->label()->setText(control ? dusk::controlName(*control) : "\u2014");
    }
}

void BindingRow::listen(dusk::BindDevice device) {
    auto* capture = runtime().service<dusk::ControlCapture>();
    if (capture == nullptr) return; // a run without devices
    const auto& button = buttons_[static_cast<std::size_t>(device)];
    if (button && button->label() != nullptr) {
        const dusk::Localization* loc = runtime().localization();
        // The prompt stays until the row is redrawn, so each way out of bind has to lead to show,
        // directly or through the listener.
        button->label()->setText(loc != nullptr ? loc->translate("pressControl") : "...");
    }
    capture->listen(device, [this, device](std::optional<dusk::Control> control) { bind(device, control); });
}

void BindingRow::bind(dusk::BindDevice device, std::optional<dusk::Control> control) {
    dusk::SettingsStore* settings = runtime().settings();
    // No control means the capture ended without a choice; redrawing puts the old control's name
    // back.
    if (!control || settings == nullptr) {
        show();
        return;
    }
    // Loaded at this moment rather than when listening began, so changes stored in between are
    // kept.
    dusk::ControlBindings bindings = dusk::ControlBindings::load(*settings);
    // A refusal stores nothing: the error sound plays and the row returns to the binding it had.
    if (bindings.rebind(action, *control).result == dusk::ControlBindings::Result::Refused) {
        if (auto* audio = runtime().service<dusk::AudioManager>()) audio->play("error");
        show();
        return;
    }
    dusk::events::bindingChanged(runtime().journal(), action, dusk::bindDeviceName(device), dusk::controlName(*control));
    // No show call follows here; the redraw relies on the listener hearing the change of a
    // "binding." key.
    bindings.store(*settings);
    settings->save();
}

} // namespace veldrift
