/*
 * Each call looks at the agent's current path and ends the walk in one of two ways: the path is
 * invalid or partial, or the noise point is close enough. Otherwise nothing is changed and the
 * agent keeps walking.
 */
#include "ai/InvesAction.h"

#include "ai/CreatureSteps.h"
#include "ai/StateController.h"
#include "platform/base/Log.h"
#include "platform/nav/NavMeshAgent.h"

void InvesAction::Investiga(StateController& controller) {
    if (!controller.agent) return;
    const dusk::NavMeshAgent& agent = *controller.agent;
    if (agent.pathStatus() == dusk::NavPathStatus::Invalid) {
        dusk::Log::message("Error");
        CreatureSteps::backToPatrol(controller);
        return;
    }
    if (agent.pathStatus() == dusk::NavPathStatus::Partial) {
        dusk::Log::message("Establecer errores");
        CreatureSteps::backToPatrol(controller);
        return;
    }
    if (!controller.pointInvest) return;
    const float left = controller.GetDistancePlayer(agent.transform().position(), controller.pointInvest->position());
    // At exactly 0.8 the creature counts as arrived; a path still pending holds that back.
    if (left <= kArrivalDistance && !agent.pathPending()) {
        dusk::Log::message("Establecer completado");
        CreatureSteps::backToPatrol(controller);
    }
}
