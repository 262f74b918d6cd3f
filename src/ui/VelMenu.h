#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk::ui {
class EventSystem;
}

namespace veldrift {

// The base of the in-game menus. The first menu created is the menu: it
// survives scene loads, and a menu created while it lives (the copy a
// reloaded game scene brings) deletes itself. The interaction manager
// opens and closes it through activateMenu / deactivateMenu.
class VelMenu : public dusk::Component {
    DUSK_COMPONENT(VelMenu)
public:
    static void describe(dusk::TypeBuilder<VelMenu>&) {}

    static VelMenu* Instance() { return instance_.get(); }

    void awake() override;
    void start() override;

    virtual void SacaNotasAntes();
    virtual void activateMenu();
    virtual void deactivateMenu();

    bool isMenuActive() const { return menuActive; }

protected:
    // False when this copy was refused (its object is being destroyed).
    bool registerMenu();

    bool menuActive = false;
    dusk::Ref<dusk::ui::EventSystem> myEventSystem;

private:
    static inline dusk::Ref<VelMenu> instance_;
};

} // namespace veldrift
