#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class AnimController;
class StateController;

namespace veldrift {
class CamController;
}

// The creature's kill as the player sees it: the game hands over to the
// cinematic and the camera is parked, the blow drops the camera, and once
// the attack clip has landed the screen goes black and the creature is sent
// home while the player dies.
class JumpScare : public dusk::Component {
    DUSK_COMPONENT(JumpScare)
public:
    // From the landing to the black screen, and from it to the respawn.
    static constexpr float kBeforeBlack = 0.6f;
    static constexpr float kInBlack = 1.8f;
    static constexpr const char* kSequence = "SecuenciaAtaque";

    static void describe(dusk::TypeBuilder<JumpScare>& t);

    void awake() override;

    void Jumpscare1();
    void QuitaRigid();
    // The attack has landed: the closing sequence starts.
    void FinJump();
    dusk::Routine SecuenciaAtaque();

    // Authored; the creature's own when not named, the game camera's controller.
    dusk::Ref<AnimController> animCtrl;
    dusk::Ref<StateController> mState;
    dusk::Ref<veldrift::CamController> gameCamera;

private:
    veldrift::CamController* camera() const;
};
