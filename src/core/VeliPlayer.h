#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Singleton.h"

class BaseFlashLight;

namespace veldrift {

// The marker on the player's root: the body points the camera and the
// creature aim at, the in-the-kitchen flag, and the player's flashlight.
class VeliPlayer : public dusk::Component, public dusk::Singleton<VeliPlayer> {
    DUSK_COMPONENT(VeliPlayer)
public:
    static constexpr int kVisibleLayer = 10;
    static constexpr int kHiddenEyesLayer = 1;

    static void describe(dusk::TypeBuilder<VeliPlayer>& t);

    void awake() override { claimInstance(this); }
    void start() override;

    void EnCocina(bool estado) { enCocina = estado; }
    void HidePlayer(bool hide);

    dusk::Ref<dusk::Transform> Eyes;
    dusk::Ref<dusk::Transform> Pies;
    dusk::Ref<dusk::Transform> Sombrero;
    bool enCocina = false;
    // The flashlight on the camera object, found when the scene starts.
    dusk::Ref<BaseFlashLight> linterna;
};

} // namespace veldrift
