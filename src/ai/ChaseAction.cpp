/*
 * Steers a chase. Act() picks the point to run to, then Chase() decides whether to strike,
 * recompute the path or give up and patrol. The controller's playerDetected flag separates
 * pursuing a seen player from finishing the walk to the last known point. A strike also needs
 * CanTotalSee(), which casts one ray from each shoulder.
 */
#include "ai/ChaseAction.h"

#include "ai/CreatureSteps.h"
#include "ai/SightRay.h"
#include "ai/StateController.h"
#include "core/VeliPlayer.h"
#include "platform/base/Log.h"
#include "platform/nav/NavMeshAgent.h"

// distancia, lado1 and lado2 are overwritten during a chase, so a graph file gives only their
// starting values.
void ChaseAction::describe(AiKindBuilder<ChaseAction, AiAction>& k) {
    k.field("distancia", &ChaseAction::distancia)
        .field("IgnoreMe", &ChaseAction::IgnoreMe)
        .field("layerPlayer", &ChaseAction::layerPlayer)
        .field("fieldOfViewRange", &ChaseAction::fieldOfViewRange)
        .field("myLayerMask", &ChaseAction::myLayerMask)
        .field("lado1", &ChaseAction::lado1)
        .field("lado2", &ChaseAction::lado2);
}

void ChaseAction::Act(StateController& controller) {
    const veldrift::VeliPlayer* player = CreatureSteps::player();
    if (player == nullptr || !controller.agent) return;
    target = controller.invertido ? CreatureSteps::sombrero(*player) : CreatureSteps::pies(*player);
    Chase(controller);
}

void ChaseAction::Chase(StateController& controller) {
    // Dereferenced unchecked: Act() has already made sure there is an agent, and any other caller
    // must do the same.
    dusk::NavMeshAgent& agent = *controller.agent;
    const glm::vec3 here = agent.transform().position();
    // While a path is still being computed, the previous distance is kept.
    if (!agent.pathPending()) distancia = controller.GetDistancePlayer(here, agent.destination());
    // A partial path does not count as arrival, however near its destination the creature stands.
    if (agent.pathStatus() == dusk::NavPathStatus::Complete && distancia < kLastSeenArrival) {
        dusk::Log::message("Ultimo punto visto");
        CreatureSteps::backToPatrol(controller);
        CreatureSteps::chaseMusic(false);
    }
    if (controller.playerDetected) {
        if (!agent.pathPending()) {
            agent.setStopped(false);
            const float toTarget = controller.GetDistancePlayer(controller.transform().position(), target);
            // Without stats the reach is 0, so only a distance of zero could lead to a strike.
            const float reach = controller.enemyStats != nullptr ? controller.enemyStats->attackRange : 0.0f;
            // The range is tested first, so the shoulder rays are cast only when the target is
            // within reach.
            if (toTarget <= reach && CanTotalSee(controller)) controller.atacando = true;
            // With the target 3.0 away and 1.0 of path left, a new path is computed and the
            // detection is dropped; with 1.5 left the creature keeps running.
            if (toTarget > kRecalculateBeyond && agent.remainingDistance() < kNearEnd) {
                controller.CalculatePath(target);
                controller.playerDetected = false;
            }
        }
        if (controller.playerDetected) return;
    }
    if (agent.remainingDistance() < kNearEnd) {
        CreatureSteps::backToPatrol(controller);
        CreatureSteps::chaseMusic(false);
    }
}

bool ChaseAction::CanTotalSee(StateController& controller) {
    const veldrift::VeliPlayer* player = CreatureSteps::player();
    if (player == nullptr) return false;
    const glm::vec3 body = player->transform().position();
    const glm::vec3 fallback = controller.transform().position();
    // A shoulder that is not set is replaced by the creature's own position.
    reachRay(controller, controller.hombroDcho ? controller.hombroDcho->position() : fallback, body, lado1);
    // Both rays are cast before answering, so lado2 is updated even when the first side is
    // blocked.
    reachRay(controller, controller.hombroIZdo ? controller.hombroIZdo->position() : fallback, body, lado2);
    return lado1 && lado2;
}

// A ray that hits nothing leaves its side's answer as it was.
void ChaseAction::reachRay(StateController& controller, const glm::vec3& shoulder, const glm::vec3& to,
                           bool& side) const {
    const auto hit = SightRay::toward(controller, shoulder, to, kReachRay, static_cast<std::uint32_t>(myLayerMask));
    if (hit) side = SightRay::hitsLayer(hit, layerPlayer);
}
