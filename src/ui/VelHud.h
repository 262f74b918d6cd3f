#pragma once

#include "core/InitializedByCore.h"
#include "interaction/InteractionHud.h"
#include "interaction/VelHUDData.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Singleton.h"
#include "platform/ui/Image.h"

namespace veldrift {

// The base of the HUD variants: one live HUD per game scene, drawing every
// frame from the interaction manager's record. The variants supply the
// set-up, the drawing and the reaction to interaction-state changes.
class VelHud : public InteractionHud, public dusk::Singleton<VelHud>, public InitializedByCore {
    DUSK_COMPONENT_OF(VelHud, InteractionHud)
public:
    void awake() override;
    void update() override;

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
