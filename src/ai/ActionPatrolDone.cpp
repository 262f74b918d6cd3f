/*
 * Decides whether the creature has reached its patrol point and, if so, does the work of arriving
 * before the transition is taken. Decide checks that the AI is on, that CreatureSteps reports
 * arrival and that nextWayPoint is a valid index, plays the arrival pose, then redraws a point or
 * steps along the list. The pose must come first, because it is looked up through nextWayPoint,
 * which the in-order branch advances.
 */
#include "ai/ActionPatrolDone.h"

#include <cstdio>

#include "ai/CreatureSteps.h"
#include "ai/StateController.h"
#include "ai/WayPoint.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/SceneObject.h"

void ActionPatrolDone::describe(AiKindBuilder<ActionPatrolDone, Decision>& k) {
    k.field("nextAnima", &ActionPatrolDone::nextAnima)
        .field("randomPatrol", &ActionPatrolDone::randomPatrol)
        .field("destPoint", &ActionPatrolDone::destPoint);
}

bool ActionPatrolDone::Decide(StateController& controller) {
    if (!controller.aiActive || !CreatureSteps::arrived(controller)) return false;
    const auto& points = controller.WayPointBase;
    const int count = static_cast<int>(points.size());
    // An empty list gives count 0 and fails here too, so the index below and the modulo by count
    // are good.
    if (controller.nextWayPoint < 0 || controller.nextWayPoint >= count) return false;
    playArrivalPose(controller);

    if (randomPatrol) {
        CreatureSteps::redrawPatrolPoint(controller, destPoint);
        return true;
    }
    if (points[controller.nextWayPoint]) controller.agent->setDestination(points[controller.nextWayPoint]->position());
    // Wraps at the end: with 3 points, index 2 is followed by 0.
    controller.nextWayPoint = (controller.nextWayPoint + 1) % count;
    const auto& next = points[controller.nextWayPoint];
    // Written on the stack: arriving happens all through the round.
    char line[160];
    std::snprintf(line, sizeof line, "siguiente destino %s", next ? next->object().name().c_str() : "");
    dusk::Log::message(line);
    return true;
}

void ActionPatrolDone::playArrivalPose(StateController& controller) {
    const auto& point = controller.WayPointBase[controller.nextWayPoint];
    const WayPoint* w = point ? point->object().getComponent<WayPoint>() : nullptr;
    if (w == nullptr || !w->customAnima) return;
    // The wait is set even when no pose name is found below.
    controller.waitInPose = w->waitTime;
    // Written into the shared asset, so a later custom point with an empty animaPose plays this
    // one again.
    if (!w->animaPose.empty()) nextAnima = w->animaPose;
    if (!nextAnima.empty()) {
        dusk::Log::message("tenemos anima " + nextAnima);
        if (controller.animator) controller.animator->Play(nextAnima);
    } else {
        CreatureSteps::parado(controller);
        dusk::Log::message("NO PODEMOSs anima " + nextAnima);
    }
}
