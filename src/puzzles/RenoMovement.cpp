/*
 * Sends the creature round its waypoints and turns it to face the way it walks. awake sets the
 * first destination and starts a check every 0.1 s, which calls GotoNextPoint on arrival, while
 * lateUpdate handles the turning. MuertoEstoy ends both by cancelling the check and disabling the
 * agent.
 */
#include "puzzles/RenoMovement.h"

#include <glm/geometric.hpp>

#include "platform/base/MathUtil.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

void RenoMovement::describe(dusk::TypeBuilder<RenoMovement>& t) {
    t.field("points", &RenoMovement::points).operation("MuertoEstoy", &RenoMovement::MuertoEstoy);
}

void RenoMovement::awake() {
    agent = getComponent<dusk::NavMeshAgent>();
    if (agent != nullptr) agent->setAutoBraking(true);
    GotoNextPoint();
    invokeRepeating("checkArrival", 1.0f, 0.1f, [this] { checkArrival(); });
}

void RenoMovement::GotoNextPoint() {
    if (points.empty() || agent == nullptr) return;
    if (const dusk::Transform* point = points[static_cast<std::size_t>(destPoint)].get()) {
        agent->setDestination(point->position());
    }
    // destPoint is the index of the destination to take next, not the current one; three points
    // give 0, 1, 2, 0. It moves on even past an empty reference, so a missing waypoint can't hold
    // up the loop.
    destPoint = (destPoint + 1) % static_cast<int>(points.size());
}

void RenoMovement::checkArrival() {
    if (points.empty() || inMision || agent == nullptr || !agent->enabled()) return;
    // The remaining distance is trusted only once the path is no longer pending.
    if (!agent->pathPending() && agent->remainingDistance() < kArrival) GotoNextPoint();
}

void RenoMovement::lateUpdate() {
    if (agent == nullptr || !agent->enabled()) return;
    glm::vec3 d = agent->steeringTarget() - transform().position();
    // Dropping the height keeps the creature upright on slopes. What is left may be almost zero,
    // which gives no direction to look in, hence the test below.
    d.y = 0.0f;
    if (glm::length(d) < 1e-4f) return;
    const glm::quat look = dusk::math::lookRotation(d, {0.0f, 1.0f, 0.0f});
    // Each frame closes part of the remaining turn: at 0.02 s the factor is 0.04, or 4 percent.
    transform().setRotation(dusk::math::slerp(transform().rotation(), look, 2.0f * runtime().time().deltaTime()));
}

void RenoMovement::MuertoEstoy() {
    cancelInvoke("checkArrival");
    if (agent != nullptr) agent->setEnabled(false);
}
