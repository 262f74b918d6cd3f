/*
 * Holds the stateless steps that several decisions and actions need, all working on the controller
 * passed in. The movement helpers set the agent's destination and switch state, while the waypoint
 * helpers only draw indices. Optional pieces such as the agent, animation controller or sound
 * manager are checked first, and a step without its piece is skipped.
 */
#include "ai/CreatureSteps.h"

#include "ai/AnimController.h"
#include "ai/StateController.h"
#include "core/GestorIALink.h"
#include "core/VeliPlayer.h"
#include "game/SoundManager.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/Runtime.h"

veldrift::VeliPlayer* CreatureSteps::player() { return veldrift::VeliPlayer::Instance(); }

glm::vec3 CreatureSteps::pies(const veldrift::VeliPlayer& player) {
    return player.Pies ? player.Pies->position() : player.transform().position();
}

glm::vec3 CreatureSteps::sombrero(const veldrift::VeliPlayer& player) {
    return player.Sombrero ? player.Sombrero->position() : player.transform().position();
}

void CreatureSteps::chaseMusic(bool persiguiendo) {
    if (SoundManager* sound = SoundManager::Instance()) sound->CambioAudio(persiguiendo);
}

void CreatureSteps::setPlayerMayHide(StateController& controller, bool may) {
    controller.runtime().link<GestorIALink>().PermiteEsconderse(may);
}

void CreatureSteps::parado(StateController& controller) {
    if (controller.animCtrl) controller.animCtrl->Parado();
}

// Waypoint 1 is the return point. With fewer than two waypoints, or that one unset, the agent
// keeps its current destination.
void CreatureSteps::headForReturnPoint(StateController& controller) {
    if (controller.agent && controller.WayPointBase.size() > 1 && controller.WayPointBase[1]) {
        controller.agent->setDestination(controller.WayPointBase[1]->position());
    }
}

void CreatureSteps::backToPatrol(StateController& controller) {
    // The destination is set before the state changes; the change to patrol happens even when
    // there is no return point.
    headForReturnPoint(controller);
    controller.TransitionToState(controller.StPatrol);
}

// The agent brakes to a halt at its stopping distance, give or take float
// rounding; without the slack a creature could stand there for ever.
bool CreatureSteps::arrived(const StateController& controller) {
    // With a stopping distance of 0.5, a remaining 0.505 counts as arrived and 0.52 does not.
    constexpr float kSlack = 0.01f;
    const dusk::NavMeshAgent* agent = controller.agent.get();
    // A pending path never counts as arrived, since its remaining distance is not settled yet.
    return agent != nullptr && !agent->pathPending() &&
           agent->remainingDistance() <= agent->stoppingDistance() + kSlack;
}

int CreatureSteps::randomWaypoint(const StateController& controller) {
    const int count = static_cast<int>(controller.WayPointBase.size());
    // An empty list also gives 0, so callers must check the size before using the result as an
    // index.
    if (count <= 0) return 0;
    return controller.runtime().random().range(0, count - 1);
}

void CreatureSteps::redrawPatrolPoint(StateController& controller, int& destPoint) {
    // With four points and destPoint 2, nextWayPoint becomes 2 and destPoint one of 0, 1 or 3.
    controller.nextWayPoint = destPoint;
    // With fewer than two points no draw can differ; the list is checked at load.
    if (controller.WayPointBase.size() < 2) return;
    // Draws repeat until one differs, which needs the size check above: with a single point the
    // loop would never end.
    int drawn = randomWaypoint(controller);
    while (drawn == destPoint) drawn = randomWaypoint(controller);
    destPoint = drawn;
}
