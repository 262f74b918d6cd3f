/*
 * Keeps the creature walking its route, one step per Act. A bad path has its point redrawn, the
 * agent is then sent to the current waypoint, and on arrival the creature stops and takes its
 * waiting time from that waypoint.
 */
#include "ai/PatrolAction.h"

#include "ai/CreatureSteps.h"
#include "ai/StateController.h"
#include "ai/WayPoint.h"
#include "game/SoundManager.h"
#include "platform/base/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/SceneObject.h"

void PatrolAction::Act(StateController& controller) {
    // Patrol uses the agent without a test, so this check guards it; a pending path is waited for.
    if (!controller.agent || controller.agent->pathPending()) return;
    Patrol(controller);
}

void PatrolAction::Patrol(StateController& controller) {
    dusk::NavMeshAgent& agent = *controller.agent;
    if (agent.pathStatus() == dusk::NavPathStatus::Partial) {
        dusk::Log::message("No tengo ruta busco la siguiente" + std::to_string(controller.nextWayPoint));
        CreatureSteps::redrawPatrolPoint(controller, destPoint);
    }
    CreatureSteps::chaseMusic(false);
    if (agent.pathStatus() == dusk::NavPathStatus::Invalid) {
        dusk::Log::message(std::string("Establecer destino random") + dusk::navPathStatusName(agent.pathStatus()) +
                           "sepa" + std::to_string(agent.remainingDistance()));
        CreatureSteps::redrawPatrolPoint(controller, destPoint);
    }
    const auto& points = controller.WayPointBase;
    // Read after the redraws above, so a change they make to the index counts in this same call.
    const int index = controller.nextWayPoint;
    if (index < 0 || index >= static_cast<int>(points.size()) || !points[index]) return;
    agent.setDestination(points[index]->position());
    controller.thisWaypoint = dusk::Ref<WayPoint>(points[index]->object().getComponent<WayPoint>());
    agent.setStopped(false);
    if (!CreatureSteps::arrived(controller)) return;
    CreatureSteps::parado(controller);
    if (SoundManager* sound = SoundManager::Instance()) sound->SoundSonido("patrol1");
    // A point without a WayPoint component leaves the previous waiting time in place.
    if (controller.thisWaypoint) controller.waitInPose = controller.thisWaypoint->waitTime;
}
