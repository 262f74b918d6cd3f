#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Singleton.h"
#include "platform/ui/Image.h"
#include "ui/VelHUDData.h"

namespace veldrift {

// The base of the HUD variants: one live HUD per game scene, drawing every
// frame from the interaction manager's record. The variants supply the
// set-up, the drawing and the reaction to interaction-state changes.
class VelHud : public dusk::Component, public dusk::Singleton<VelHud> {
    DUSK_COMPONENT(VelHud)
public:
    void awake() override;
    void update() override;

    virtual void initialize() = 0;
    // eInteractionState of the interaction manager: FREE, IN_MENU, SUSPENDED.
    virtual void InteractionStateChangeTo(int updatedState) = 0;

    // The fill bar on the HUD canvas (an image with a fill amount).
    dusk::Ref<dusk::ui::Image> FillQuest;

protected:
    void start() override { initialize(); }
    virtual void updateHUD() = 0;

    bool initialized = false;
    // The interaction manager's record, or an empty one until it exists.
    const VelHUDData* myHUDData = &kEmptyRecord;

private:
    static inline const VelHUDData kEmptyRecord{};
};

} // namespace veldrift
