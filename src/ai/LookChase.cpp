/*
 * Decides whether a chase goes on. Decide asks IsInFOV, which tests the angle and then calls
 * RaycastToTarget; a ray that reaches the player also sends the agent to their feet. The playerSee
 * flag carries the sighting over to later calls, so losing sight for a moment does not end the
 * chase.
 */
#include "ai/LookChase.h"

#include <cstdio>

#include "ai/CreatureSteps.h"
#include "ai/SightRay.h"
#include "ai/StateController.h"
#include "core/VeliPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/MathUtil.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/SceneObject.h"

void LookChase::describe(AiKindBuilder<LookChase, Decision>& k) {
    k.field("isInFov", &LookChase::isInFov)
        .field("playerSee", &LookChase::playerSee)
        .field("canSee", &LookChase::canSee)
        .field("myLayerMask", &LookChase::myLayerMask)
        .field("namehit", &LookChase::namehit);
}

bool LookChase::Decide(StateController& controller) {
    // RaycastToTarget uses the agent without a test of its own, so this check must come before
    // IsInFOV.
    if (controller.dificil == 0 || !controller.agent) return false;
    isInFov = IsInFOV(controller);
    const dusk::NavMeshAgent& agent = *controller.agent;
    // Measured after IsInFOV, because a sighting there has just given the agent a new destination.
    const bool near =
        controller.GetDistancePlayer(agent.transform().position(), agent.destination()) <= kNearDestination;
    if (isInFov) {
        playerSee = true;
        if (near) dusk::Log::message("movida esta cerca");
    }
    // The memory is dropped only when the last known spot is reached without a sighting. While a
    // path is pending the agent has not settled on its route, so the flag is kept.
    if (near && !isInFov && !agent.pathPending()) playerSee = false;
    return playerSee;
}

bool LookChase::IsInFOV(StateController& controller) {
    const veldrift::VeliPlayer* player = CreatureSteps::player();
    if (player == nullptr) return false;
    const glm::vec3 toPlayer = player->transform().position() - SightRay::eyePoint(controller);
    // The limit applies to either side of the eye's forward, so everything in front passes and
    // only what lies behind is refused.
    if (dusk::math::angleBetween(SightRay::eyeForward(controller), toPlayer) > 90.0f) return false;
    canSee = RaycastToTarget(controller);
    return canSee;
}

bool LookChase::RaycastToTarget(StateController& controller) {
    const veldrift::VeliPlayer* player = CreatureSteps::player();
    if (player == nullptr) return false;
    const glm::vec3 feet = CreatureSteps::pies(*player);
    const glm::vec3 eye = SightRay::eyePoint(controller);
    const auto hit = SightRay::toward(controller, eye, feet, static_cast<float>(controller.lookRange),
                                      static_cast<std::uint32_t>(myLayerMask));
    if (!hit) return false;
    // Records whatever the ray struck, player or not; it is emptied when the hit carries no
    // object.
    namehit = hit->object != nullptr ? hit->object->name() : std::string();
    if (!SightRay::hitsTag(hit, "Player")) return false;
    dusk::NavMeshAgent& agent = *controller.agent;
    // Logged every frame the player is in sight: written into a buffer on
    // the stack rather than built up as a string on the heap.
    char line[96];
    // snprintf cuts a longer text at 95 characters and still ends it properly.
    std::snprintf(line, sizeof line, "veo al Player%g stoped %sen nav mes %s", static_cast<double>(agent.speed()),
                  agent.isStopped() ? "True" : "False", dusk::navPathStatusName(agent.pathStatus()));
    dusk::Log::message(line);
    agent.setDestination(feet);
    return true;
}
