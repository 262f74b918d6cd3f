#pragma once

#include <vector>

#include "core/GestorArmaLink.h"
#include "core/ShotgunRewardLink.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class GameGestor;
class TouchActions;
namespace dusk {
class AnimationPlayer;
class SceneObject;
}
namespace veldrift {
class InteractablePickupScript;
}

// The shotgun, on the game manager's object. Three parts collected put the
// assembled shotgun in the player's hand; shooting and reloading play its
// clips and sounds. The trigger, the cartridges and the shoot and reload
// buttons belong to the HUD's TouchActions.
class GestorArma : public dusk::Component, public GestorArmaLink, public ShotgunRewardLink {
    DUSK_COMPONENT(GestorArma)
public:
    static constexpr int kParts = 3;
    static constexpr float kEquipDelay = 0.5f;
    static constexpr float kDoneNoticeDelay = 4.0f;
    static constexpr float kTriggerLock = 0.5f;

    static void describe(dusk::TypeBuilder<GestorArma>& t);

    void awake() override;
    void start() override;

    void GetTrozo() override;
    // The reload reward, granted through the HUD's buttons.
    void ReloadVideo() override;
    void EquipaMe();
    void Shooting();
    void Reloading();
    void DropArma() override;
    void CojoEscopeta(bool tengo);
    void CogoCartucho();

    int trozosPick = 0;
    dusk::Ref<veldrift::InteractablePickupScript> escopeta;
    dusk::Ref<dusk::AnimationPlayer> escoAnim;
    std::vector<dusk::Ref<dusk::SceneObject>> partsEscope;
    GameGestor* mGestor = nullptr;

private:
    dusk::Routine Equipa();
    TouchActions* touch() const;
    void play(const char* sound);
};
