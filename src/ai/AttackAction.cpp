/*
 * Halts the creature's agent and zeroes its speed; without an agent nothing happens.
 */
#include "ai/AttackAction.h"

#include "ai/StateController.h"
#include "platform/nav/NavMeshAgent.h"

void AttackAction::Attack(StateController& controller) {
    if (!controller.agent) return;
    controller.agent->setStopped(true);
    controller.agent->setSpeed(0.0f);
}
