/*
 * Lets the rest of the game steer the one creature: start it, send it to a noise, blind it,
 * restore its sight or end its part. Most calls work by changing the controller's lookRange, its
 * destination or its state. Delayed steps run as routines that come back to the controller after a
 * wait. awake() must have provided the link before others can reach this object through
 * GestorIALink.
 */
#include "ai/GestorIA.h"

#include "ai/AnimController.h"
#include "ai/EnemyStats.h"
#include "ai/StateController.h"
#include "core/GameGestorLink.h"
#include "platform/base/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"

void GestorIA::describe(dusk::TypeBuilder<GestorIA>& t) {
    t.field("wayPointList", &GestorIA::wayPointList)
        .field("controller", &GestorIA::controller)
        .field("posIniPatrol", &GestorIA::posIniPatrol)
        .field("puedeInvestigar", &GestorIA::puedeInvestigar)
        .field("puedePatrol", &GestorIA::puedePatrol)
        .operation("StartParty", &GestorIA::StartParty)
        .operation("PierdePlayer", &GestorIA::PierdePlayer)
        .operation("ReanudaPlayer", &GestorIA::ReanudaPlayer)
        .operation("FlashOff", &GestorIA::FlashOff)
        .operation("FinJuego", &GestorIA::FinJuego);
}

void GestorIA::awake() {
    // A second manager leaves before providing the link, so the first one keeps serving it.
    if (!claimInstance(this, "GestorIA:: a second enemy manager; it is removed")) return;
    runtime().links().provide<GestorIALink>(*this);
    if (!controller) dusk::Log::warning("GestorIA:: no creature (controller) on '" + transform().path() + "'");
}

// Reads the sight range from the stats, which the blinding calls leave untouched, so it can
// restore what they set to 0. Callers must check controller first.
int GestorIA::statsSight() const { return controller->enemyStats != nullptr ? controller->enemyStats->lookRange : 0; }

void GestorIA::StartParty() {
    if (controller) {
        controller->SetupAI();
        controller->lookRange = statsSight();
    }
    // The icons are shown even when there is no creature.
    runtime().link<GameGestorLink>().MuestraIconos(true);
}

void GestorIA::Investigando(dusk::Transform& quienPos) {
    dusk::Log::message("podemos investigar");
    if (!controller) return;
    StateController& c = *controller;
    // A noise is ignored during the cinema state and while the creature is crossing a link, where
    // a new destination would disturb the traversal.
    if (c.currentState == c.StCinema || c.navegandoLink) return;
    if (c.agent) {
        c.agent->setStopped(true);
        c.agent->setSpeed(0.0f);
        // The old path is dropped before the noise becomes the new destination.
        c.agent->resetPath();
    }
    // This refers to the source itself, while the agent gets only its position at this moment, so
    // the destination does not follow a source that moves later.
    c.pointInvest = dusk::Ref<dusk::Transform>(&quienPos);
    const glm::vec3 noise = quienPos.position();
    if (c.agent) c.agent->setDestination(noise);
    dusk::events::creatureHeard(runtime().journal(), noise.x, noise.y, noise.z);
    c.TransitionToState(c.StInvest);
    if (c.animCtrl) c.animCtrl->Parado();
    // Each noise keeps its own timer: a second one re-targets at once.
    startRoutine(DespuesDePos());
}

dusk::Routine GestorIA::DespuesDePos() {
    co_await dusk::WaitSeconds{kListenPause};
    // Checked again because the creature may have gone during the wait.
    if (controller) controller->FinPoseMuevete();
}

void GestorIA::PierdePlayer() {
    // Set before the controller check, so the player may hide even when no creature is present.
    mePuedoEsconde = true;
    if (!controller) return;
    controller->playerDetected = false;
    // The wait and the blindness are in place before the pose state is entered.
    controller->waitInPose = kPoseAfterLosingPlayer;
    controller->lookRange = 0;
    controller->TransitionToState(controller->StPose);
}

void GestorIA::ReanudaPlayer() {
    if (!controller) return;
    controller->lookRange = statsSight();
    dusk::Log::message("reanuda partida" + std::to_string(controller->lookRange));
}

// Works only on a creature that has detected the player: it is sent to destino blind, and
// sightBackLater() restores its sight after kKitchenBlindness seconds.
void GestorIA::Vetecocina(dusk::Transform& destino) {
    if (!controller || !controller->playerDetected) return;
    controller->lookRange = 0;
    controller->CalculatePath(destino.position());
    startRoutine(sightBackLater());
}

dusk::Routine GestorIA::sightBackLater() {
    co_await dusk::WaitSeconds{kKitchenBlindness};
    ReanudaPlayer();
}

void GestorIA::FlashOff(bool encendida) {
    // True gives the full range from the stats, false the short kDarkSight.
    if (controller) controller->lookRange = encendida ? statsSight() : kDarkSight;
}

void GestorIA::FinJuego() {
    if (!controller) return;
    controller->cantReturn = false;
    // The creature is blinded before it enters the cinema state, the state in which Investigando()
    // ignores noises.
    controller->lookRange = 0;
    controller->TransitionToState(controller->StCinema);
}
