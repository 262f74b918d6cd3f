#pragma once

#include <string>

#include "platform/scene/Ref.h"
#include "ui/VelMenu.h"

namespace dusk {
class SceneObject;
}
namespace dusk::ui {
class Slider;
}

namespace veldrift {

class MenuTab;
class MenuToggle;
class VelMenuButton;

// The pause panel over the game scene: look sensitivity and volume, look
// smoothing and gamepad, back to the main menu, rating, close; and the bag
// page beside the options (its own tab). It opens through the interaction
// manager, which stops the game clock while it is open. Tab or I opens it
// straight on the bag, and switches pages while it is open.
class VeliGameMenu : public VelMenu {
    DUSK_COMPONENT_OF(VeliGameMenu, VelMenu)
public:
    static constexpr float kMinStoredSensitivity = 0.5f;
    static constexpr float kRepairedSensitivity = 5.0f;

    static void describe(dusk::TypeBuilder<VeliGameMenu>& t);

    void awake() override;
    void start() override;
    void update() override;

    void activateMenu() override;
    void deactivateMenu() override;

    void OnChangedVolume();
    void OnChangedLookSensitivity();
    void toggleLookSmoothing(bool on);
    void toggleUseGamepad(bool on);
    void ToMenu();
    void RaeUS();
    void Openrul(const std::string& url);
    void exitGameButtonPressed();
    void changeMouseSensitivity(float amount);

    // The two pages of the panel, bound to its tabs.
    void showOptionsPage();
    void showInventoryPage();
    // Leaves the panel for the hint list (which keeps the game paused).
    void showHintList();
    bool inventoryPageShown() const;

    dusk::Ref<dusk::ui::Slider> LookSensitivity;
    dusk::Ref<dusk::ui::Slider> Volume;

private:
    void refreshOptionsValues();
    // Sliders and toggles show the stored settings when the panel opens.
    void showStoredOptions();
    void showPage(bool inventory);
    void selectFirstControl();
    void keepPageTabLit();

    std::string menuOpen = "menuOpen";
    dusk::Ref<dusk::SceneObject> menuCanvas;
    float minSensitivity = 0.5f;
    float maxSensitivity = 60.0f;

    dusk::Ref<dusk::SceneObject> optionsPage;
    dusk::Ref<dusk::SceneObject> inventoryPage;
    dusk::Ref<MenuTab> optionsTab;
    dusk::Ref<MenuTab> inventoryTab;
    dusk::Ref<MenuToggle> lookSmoothingToggle;
    dusk::Ref<MenuToggle> gamepadToggle;
    dusk::Ref<VelMenuButton> closeButton;
    int nextTabButton_ = -1;
    int previousTabButton_ = -1;
};

} // namespace veldrift
