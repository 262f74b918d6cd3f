/*
 * Keeps the check graphic's enabled flag equal to the on/off state, with setIsOn notifying after
 * the graphic is updated.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace dusk::ui {

void Toggle::describe(TypeBuilder<Toggle>& t) {
    describeSelectable(t);
    t.field("isOn", &Toggle::isOn_)
        .field("graphic", &Toggle::graphic)
        .field("onValueChanged", &Toggle::onValueChanged)
        .operation("SetIsOn", &Toggle::setIsOn);
}

void Toggle::awake() {
    Selectable::awake();
    showGraphic();
}

void Toggle::setIsOn(bool on) {
    // Setting the same state again is silent, so a listener may call back with the current value
    // without looping.
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showGraphic();
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

} // namespace dusk::ui
