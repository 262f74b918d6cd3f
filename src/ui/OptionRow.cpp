/*
 * Ties one stored setting to its widgets in both directions. start() connects the widgets' events
 * to store(), which writes the setting and redraws through show(); a listener on the settings
 * store calls the same show() when the setting changes elsewhere. show() reads back through
 * value(), so the widgets follow what is stored. awake() must find the children first, because
 * start() attaches its listeners through those references.
 */
#include "ui/OptionRow.h"

#include "core/GameSettings.h"
#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/MenuToggle.h"

#include <cmath>
#include <cstdio>

namespace veldrift {

void OptionRow::describe(dusk::TypeBuilder<OptionRow>& t) {
    t.field("key", &OptionRow::key)
        .field("fallback", &OptionRow::fallback)
        .field("shownScale", &OptionRow::shownScale)
        .field("unit", &OptionRow::unit);
}

void OptionRow::awake() {
    if (const dusk::Transform* s = transform().find("Switch")) {
        switch_ = dusk::Ref<MenuToggle>(s->object().getComponent<MenuToggle>());
    }
    if (const dusk::Transform* s = transform().find("Slider")) {
        slider_ = dusk::Ref<dusk::ui::Slider>(s->object().getComponent<dusk::ui::Slider>());
    }
    if (const dusk::Transform* v = transform().find("Value")) {
        valueText_ = dusk::Ref<dusk::ui::Text>(v->object().getComponent<dusk::ui::Text>());
    }
    if (key.empty() || (!switch_ && !slider_)) {
        dusk::Log::error("OptionRow on " + transform().path() + ": needs a key and a 'Switch' or a 'Slider' child");
    }
}

void OptionRow::start() {
    if (switch_) {
        switch_->ToggleOnEvent.addListener([this] { store(1.0f); });
        switch_->ToggleOffEvent.addListener([this] { store(0.0f); });
    }
    if (slider_) slider_->onValueChanged.addListener([this](float v) { store(v); });
    show();
    if (dusk::SettingsStore* settings = runtime().settings()) {
        settingsListener_ = settings->addChangeListener([this](std::string_view changed) {
            // storing_ skips the notification caused by this row's own write, since store() calls
            // show() itself afterwards. An empty `changed` counts as a match for whatever key the
            // row has.
            if (!storing_ && (changed.empty() || changed == key)) show();
        });
    }
}

void OptionRow::onDestroy() {
    // 0 means no listener was registered, as when the row is destroyed before start(). The removal
    // matters because the listener captures `this`.
    if (dusk::SettingsStore* settings = runtime().settings(); settings != nullptr && settingsListener_ != 0) {
        settings->removeChangeListener(settingsListener_);
    }
}

float OptionRow::value() const {
    const dusk::SettingsStore* settings = runtime().settings();
    return settings != nullptr ? settings->getFloat(key, fallback) : fallback;
}

void OptionRow::store(float v) {
    GameSettings settings(runtime());
    storing_ = true;
    // Switches and whole-number sliders are stored as int, rounded to nearest: 2.9 is stored as 3,
    // where a plain cast would give 2.
    if (switch_ || (slider_ && slider_->wholeNumbers)) {
        settings.set(StoredSetting<int>{key, static_cast<int>(fallback)}, static_cast<int>(std::lround(v)));
    } else {
        settings.set(StoredSetting<float>{key, fallback}, v);
    }
    storing_ = false;
    show();
}

void OptionRow::show() {
    const float v = value();
    if (switch_) switch_->ForceToggleState(v != 0.0f);
    // Set without notifying, or the slider's event would lead back into store().
    if (slider_) slider_->setValueWithoutNotify(v);
    if (!valueText_) return;
    if (switch_) {
        valueText_->setTerm(v != 0.0f ? "optionOn" : "optionOff");
        return;
    }
    // For a 0..1 slider at 0.75, shownScale 100 gives "75" and shownScale 1 gives "0.75", each
    // followed by the unit.
    const float shown = (slider_ ? slider_->value() : v) * shownScale;
    char text[32];
    if (slider_ && slider_->wholeNumbers) std::snprintf(text, sizeof text, "%d", static_cast<int>(std::lround(shown)));
    else if (shownScale != 1.0f) std::snprintf(text, sizeof text, "%.0f", shown);
    else std::snprintf(text, sizeof text, "%.2f", shown);
    valueText_->setText(std::string(text) + unit);
}

} // namespace veldrift
