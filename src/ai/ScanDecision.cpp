/*
 * Stops the agent and turns the creature about its y axis, reporting true once the state's clock
 * reaches searchDuration.
 */
#include "ai/ScanDecision.h"

#include "ai/StateController.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/Runtime.h"

bool ScanDecision::Scan(StateController& controller) {
    if (controller.agent) controller.agent->setStopped(true);
    const float dt = controller.runtime().time().deltaTime();
    controller.transform().rotate({0.0f, static_cast<float>(controller.lookRange) * dt, 0.0f});
    // TransitionToState zeroes this clock, so a newly entered state scans from zero.
    controller.stateTimeElapsed += dt;
    return controller.enemyStats != nullptr && controller.stateTimeElapsed >= controller.enemyStats->searchDuration;
}
