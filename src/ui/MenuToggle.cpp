/*
 * Adds an on/off state to the menu button. Both a click and ForceToggleState() set toggledOn and
 * redraw through showState(), but only a click plays the sound and fires an event.
 */
#include "ui/MenuToggle.h"

#include "platform/base/Log.h"
#include "platform/ui/Image.h"
#include "ui/ChildParts.h"

namespace veldrift {

void MenuToggle::describe(dusk::TypeBuilder<MenuToggle>& t) {
    describeButton(t);
    t.field("toggleOnImage", &MenuToggle::toggleOnImage)
        .field("toggleOffImage", &MenuToggle::toggleOffImage)
        .field("ToggleOnEvent", &MenuToggle::ToggleOnEvent)
        .field("ToggleOffEvent", &MenuToggle::ToggleOffEvent)
        .operation("ForceToggleState", &MenuToggle::ForceToggleState);
}

void MenuToggle::awake() {
    VelMenuButton::awake();
    myIcon = dusk::Ref<dusk::ui::Image>(onChild<dusk::ui::Image>(transform(), "ToggleIcon"));
    if (!myIcon) dusk::Log::error("MenuToggle '" + object().name() + "':: Missing 'ToggleIcon' Image child component.");
    // Draws the starting state, including one set by ForceToggleState() before the icon was found.
    showState();
}

void MenuToggle::executeClick() {
    if (!highlighted) return;
    playClick();
    // Flipped before the event is chosen and fired: a click on an off toggle fires ToggleOnEvent,
    // and a listener that asks isToggledOn() already gets true.
    toggledOn = !toggledOn;
    showState();
    (toggledOn ? ToggleOnEvent : ToggleOffEvent).invoke();
}

void MenuToggle::ForceToggleState(bool toggleOn) {
    toggledOn = toggleOn;
    showState();
}

void MenuToggle::showState() {
    if (dusk::ui::Image* icon = myIcon.get()) icon->picture = toggledOn ? toggleOnImage : toggleOffImage;
}

} // namespace veldrift
