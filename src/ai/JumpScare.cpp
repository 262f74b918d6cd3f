/*
 * Plays the kill in three operations: Jumpscare1 hands over to the cinematic, QuitaRigid marks the
 * blow with sound and camera, and FinJump starts the timed closing routine. The camera gets one
 * call in each stage, PrePreJump, PrevJump and AfterJump in that order. Absent sound, interaction
 * or camera objects are skipped, while the GameGestorLink is used without a test.
 */
#include "ai/JumpScare.h"

#include "ai/AnimController.h"
#include "ai/StateController.h"
#include "core/CamController.h"
#include "core/GameGestorLink.h"
#include "game/SoundManager.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"

void JumpScare::describe(dusk::TypeBuilder<JumpScare>& t) {
    t.field("animCtrl", &JumpScare::animCtrl)
        .field("mState", &JumpScare::mState)
        .field("gameCamera", &JumpScare::gameCamera)
        .operation("Jumpscare1", &JumpScare::Jumpscare1)
        .operation("QuitaRigid", &JumpScare::QuitaRigid)
        .operation("FinJump", &JumpScare::FinJump);
}

void JumpScare::awake() {
    if (!animCtrl) animCtrl = dusk::Ref<AnimController>(getComponent<AnimController>());
    if (!mState) mState = dusk::Ref<StateController>(getComponent<StateController>());
}

// The camera is created by the core after the creature, so it is looked up
// when it is needed.
veldrift::CamController* JumpScare::camera() const {
    return gameCamera ? gameCamera.get() : veldrift::CamController::Instance();
}

void JumpScare::Jumpscare1() {
    runtime().link<GameGestorLink>().prevCinematica();
    if (auto* interaction = veldrift::InteractionManagerScript::Instance()) interaction->DropHeldObject();
    if (veldrift::CamController* cam = camera()) cam->PrePreJump();
}

void JumpScare::QuitaRigid() {
    if (SoundManager* sound = SoundManager::Instance()) sound->SoundSonido("Mazo");
    if (veldrift::CamController* cam = camera()) cam->PrevJump();
}

void JumpScare::FinJump() { startRoutine(kSequence, SecuenciaAtaque()); }

// The creature is reactivated 2.4 seconds after the landing: 0.6 before the fade is asked for and
// 1.8 after it.
dusk::Routine JumpScare::SecuenciaAtaque() {
    dusk::Log::message("Paso Fin, sin saltar");
    co_await dusk::WaitSeconds{kBeforeBlack};
    runtime().link<GameGestorLink>().FadeNegro();
    co_await dusk::WaitSeconds{kInBlack};
    if (mState) mState->Reactiva();
    // The sound manager and camera are fetched after the waits, since frames pass at each co_await
    // and a pointer taken earlier might no longer hold.
    if (SoundManager* sound = SoundManager::Instance()) sound->CambioAudio(false);
    if (veldrift::CamController* cam = camera()) cam->AfterJump();
}
