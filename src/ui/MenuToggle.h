#pragma once

#include "platform/ui/Picture.h"
#include "ui/VelMenuButton.h"

namespace veldrift {

// A two-state menu button: each click flips it, fires the event of its new
// state and shows that state's picture on its "ToggleIcon" child.
class MenuToggle : public VelMenuButton {
    DUSK_COMPONENT_OF(MenuToggle, VelMenuButton)
public:
    using MenuToggleEvent = dusk::GenericEvent;

    static void describe(dusk::TypeBuilder<MenuToggle>& t);

    void awake() override;
    void executeClick() override;
    // Sets the state and its picture without firing either event.
    void ForceToggleState(bool toggleOn);

    bool isToggledOn() const { return toggledOn; }

    dusk::ui::Picture toggleOnImage = dusk::ui::Picture::Check;
    dusk::ui::Picture toggleOffImage = dusk::ui::Picture::None;
    MenuToggleEvent ToggleOnEvent;
    MenuToggleEvent ToggleOffEvent;

private:
    void showState();

    dusk::Ref<dusk::ui::Image> myIcon;
    bool toggledOn = false;
};

} // namespace veldrift
