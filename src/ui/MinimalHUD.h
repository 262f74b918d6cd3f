/*
 * Declares a HUD that shows pictures only, with the icon for each kind of interaction open to
 * change as a field. The base class supplies the HUD data, and the overrides here turn it into
 * images that are looked up once by initialize().
 */
#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Picture.h"
#include "ui/VelHud.h"

namespace veldrift {

// The HUD without words: the reticle and one icon for what the looked-at
// object offers.
class MinimalHUD : public VelHud {
    DUSK_COMPONENT_OF(MinimalHUD, VelHud)
public:
    static void describe(dusk::TypeBuilder<MinimalHUD>& t);

    void initialize() override;
    void update() override;
    // Deliberately empty: the icon follows the HUD data in updateHUD(), not this notification.
    void InteractionStateChangeTo(int) override {}
    void hideAllUI() { hideReticleAndInteractionLabel(); }
    void Desconder();

    // A change shows at the next updateHUD(), which hides or restores the images.
    bool HUDEnabled = true;
    dusk::ui::Picture inactiveReticle = dusk::ui::Picture::Reticle;
    dusk::ui::Picture activeReticle = dusk::ui::Picture::ReticleActive;
    dusk::ui::Picture interactionIconActivate = dusk::ui::Picture::Hand;
    // By default shares the cross with interactionIconHandsFull, so the two refusals look alike
    // unless one is changed.
    dusk::ui::Picture interactionIconActivateTwoHands = dusk::ui::Picture::Cross;
    dusk::ui::Picture interactionIconPickup = dusk::ui::Picture::Hand;
    dusk::ui::Picture interactionIconHandsFull = dusk::ui::Picture::Cross;
    dusk::ui::Picture interactionIconPutBack = dusk::ui::Picture::ArrowDown;
    dusk::ui::Picture interactionIconInventory = dusk::ui::Picture::Bag;
    dusk::ui::Picture interactionIconStatic = dusk::ui::Picture::Circle;
    dusk::ui::Picture interactionIconDock = dusk::ui::Picture::ArrowDown;
    dusk::Ref<dusk::SceneObject> unDockbtn;

    // Null until initialize() has found the child image; the same goes for icon().
    dusk::ui::Image* reticleImage() const { return reticle.get(); }
    dusk::ui::Image* icon() const { return interactionIcon.get(); }

protected:
    void updateHUD() override;

private:
    void activateReticle(dusk::ui::Picture icon);
    void deactivateReticle();
    void hideReticleAndInteractionLabel();
    void showReticleAndInteractionLabel();
    void unhideAllUI() { showReticleAndInteractionLabel(); }
    // Shows the icon of what the looked-at object offers.
    void showLook(const VelHUDData& d);

    dusk::Ref<dusk::ui::Image> reticle;
    dusk::Ref<dusk::ui::Image> interactionIcon;
    dusk::Ref<dusk::ui::Image> notificationIcon;
    dusk::ui::Picture sceneIcon = dusk::ui::Picture::None; // the icon's own picture
    // Starts true so that the first update() hides the notification icon, then stays false.
    bool fadingNotificationText = true;
};

} // namespace veldrift
