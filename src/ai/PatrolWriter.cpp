/*
 * Sends the agent to the current waypoint on each run and, once it has arrived, has another point
 * drawn for the next run.
 */
#include "ai/PatrolWriter.h"

#include "ai/CreatureSteps.h"
#include "ai/StateController.h"
#include "platform/nav/NavMeshAgent.h"

void PatrolWriter::Patrol(StateController& controller) {
    const auto& points = controller.WayPointBase;
    if (!controller.agent || points.empty()) return;
    // An index outside the list, such as 5 with four points, restarts at 0 before it is used
    // below.
    if (controller.nextWayPoint < 0 || controller.nextWayPoint >= static_cast<int>(points.size())) {
        controller.nextWayPoint = 0;
    }
    if (points[controller.nextWayPoint]) controller.agent->setDestination(points[controller.nextWayPoint]->position());
    controller.agent->setStopped(false);
    if (CreatureSteps::arrived(controller)) CreatureSteps::redrawPatrolPoint(controller, destPoint);
}
