// The creature shot down, limp under physics, and standing up again.

#include "ai/StateController.h"

#include "ai/AnimController.h"
#include "core/GameGestorLink.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/Runtime.h"

namespace {

// How long the creature lies on the floor after a shot, seconds.
constexpr float kDownTime = 40.0f;

} // namespace

void StateController::describeRagdoll(dusk::TypeBuilder<StateController>& t) {
    t.field("ragdollJoints", &StateController::ragdollJoints)
        .field("trapoBox", &StateController::trapoBox)
        .field("blockTRapo", &StateController::blockTRapo)
        .operation("Disparado", &StateController::Disparado)
        .operation("ActRagDoll", &StateController::ActRagDoll)
        .operation("SetKinematic", &StateController::SetKinematic);
}

// hasFiredOne makes a shot count once per fall: it is set before anything else and cleared only
// when Revivir gets the creature up, so further shots meanwhile neither report again nor restart
// the wait.
void StateController::Disparado() {
    if (hasFiredOne) return;
    hasFiredOne = true;
    runtime().link<GameGestorLink>().MarcaFinalMalo();
    DetenteAgent();
    ActRagDoll();
}

void StateController::ActRagDoll() {
    // ActRagDoll can also be called without Disparado's guard, so a fall may begin during an
    // earlier one. Stopping the old wait gives the new fall its full time: a second call 30
    // seconds in means getting up at 70, not at 40.
    stopRoutine("Revivir");
    if (animator) animator->setEnabled(false);
    if (agent) agent->setEnabled(false);
    // cogidoTrapo is set below and not cleared by Revivir, so this release happens on the first
    // fall at most.
    if (!cogidoTrapo) {
        if (trapoBox) {
            trapoBox->transform().setParent(nullptr, true);
            trapoBox->setEnabled(true);
            if (dusk::Rigidbody* rag = trapoBox->getComponent<dusk::Rigidbody>()) rag->setKinematic(false);
        }
        if (blockTRapo) blockTRapo->setActive(false);
    }
    SetKinematic(false);
    setCurrentState(StCinema);
    startRoutine("Revivir", Revivir());
    cogidoTrapo = true;
}

void StateController::SetKinematic(bool newValue) {
    // The bodies let go from the pose the clips left on the bones, not from
    // where the last fixed step saw them.
    if (!newValue) {
        if (dusk::PhysicsSystem* physics = runtime().service<dusk::PhysicsSystem>()) physics->syncTransforms();
    }
    // The sync has to come before this loop, because each body starts to move from its synced pose
    // once it stops being kinematic. Joints without a body are skipped.
    for (RagDollElement& element : ragdollJoints) {
        if (element.rb) element.rb->setKinematic(newValue);
    }
}

dusk::Routine StateController::Revivir() {
    runtime().link<GameGestorLink>().PermiteCambiarAudio();
    co_await dusk::WaitSeconds{kDownTime};
    // When cantReturn is false the routine ends here: the bodies stay loose, and hasFiredOne stays
    // set, so later shots are ignored.
    if (!cantReturn) co_return;
    // Physics gives up the bones before the animator is enabled, so the two do not drive the same
    // joints.
    SetKinematic(true);
    if (animator) {
        animator->SetBool("Suelo", true);
        animator->setEnabled(true);
    }
    if (animCtrl) animCtrl->Parado();
    if (agent) {
        agent->setEnabled(true);
        agent->setStopped(false);
        agent->setSpeed(stats().walkSpeed);
    }
    TransitionToState(StPose);
    hasFiredOne = false;
    navegandoLink = false;
    isBusy = false;
}
