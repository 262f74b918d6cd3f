/*
 * Stops the agent and adds the frame's time to stateTimeElapsed on each call, answering true once
 * the sum reaches waitInPose.
 */
#include "ai/WaitDecision.h"

#include "ai/StateController.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/Runtime.h"

bool WaitDecision::Waiting(StateController& controller) {
    if (controller.agent) controller.agent->setStopped(true);
    controller.stateTimeElapsed += controller.runtime().time().deltaTime();
    return controller.stateTimeElapsed >= controller.waitInPose;
}
