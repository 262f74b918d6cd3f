/*
 * Claims the single HUD instance, then each frame takes the manager's record before updateHUD(),
 * so the variant draws from the current one.
 */
#include "ui/VelHud.h"

#include "interaction/InteractionManagerScript.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace veldrift {

void VelHud::awake() { claimInstance(this, " deleting second one (called '" + object().name() + "')."); }

void VelHud::update() {
    if (const InteractionManagerScript* manager = InteractionManagerScript::Instance()) {
        myHUDData = &manager->myHUDData;
    }
    updateHUD();
}

} // namespace veldrift
