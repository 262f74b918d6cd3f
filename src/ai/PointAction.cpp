/*
 * Casts one ray from the creature's eye toward the player's feet and records on the controller
 * whether what it hits is tagged Player.
 */
#include "ai/PointAction.h"

#include "ai/CreatureSteps.h"
#include "ai/SightRay.h"
#include "ai/StateController.h"
#include "core/VeliPlayer.h"

void PointAction::TargetPoint(StateController& controller) {
    const veldrift::VeliPlayer* player = CreatureSteps::player();
    if (player == nullptr) return;
    const glm::vec3 feet = CreatureSteps::pies(*player);
    const glm::vec3 eye = SightRay::eyePoint(controller);
    const auto hit = SightRay::toward(controller, eye, feet, static_cast<float>(controller.lookRange),
                                      static_cast<std::uint32_t>(myLayerMask));
    // Without a hit, detection, chase target and hiding all stay as the last hit left them.
    if (!hit) return;
    const bool seen = SightRay::hitsTag(hit, "Player");
    if (seen) controller.chaseTarget = feet;
    controller.playerDetected = seen;
    CreatureSteps::setPlayerMayHide(controller, !seen);
}
