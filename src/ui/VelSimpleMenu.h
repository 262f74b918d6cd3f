#pragma once

#include "platform/scene/Ref.h"
#include "ui/VelMenu.h"

namespace dusk {
class SceneObject;
}

namespace veldrift {

// A plain menu: its child "MenuCanvas" shown and hidden, no sound, cursor or
// pause; its exit button quits the application.
class VelSimpleMenu : public VelMenu {
    DUSK_COMPONENT_OF(VelSimpleMenu, VelMenu)
public:
    static void describe(dusk::TypeBuilder<VelSimpleMenu>& t) {
        t.operation("exitGameButtonPressed", &VelSimpleMenu::exitGameButtonPressed);
    }

    void awake() override;
    void activateMenu() override;
    void deactivateMenu() override;
    void exitGameButtonPressed();

private:
    dusk::Ref<dusk::SceneObject> menuCanvas;
};

} // namespace veldrift
