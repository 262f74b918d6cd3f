/*
 * Decides whether a patrolling creature notices the player. Decide rules out a player on another
 * floor, then CanSeeTarget casts a short contact ray and, failing that, a longer one inside the
 * view cone. Either success goes through PasaPosicion, which asks for a path and sets the chase
 * state on the controller. The playerDetected flag set there switches the contact ray off in later
 * calls.
 */
#include "ai/LookDecision.h"

#include <cmath>

#include "ai/CreatureSteps.h"
#include "ai/SightRay.h"
#include "ai/StateController.h"
#include "core/VeliPlayer.h"
#include "platform/base/MathUtil.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

void LookDecision::describe(AiKindBuilder<LookDecision, Decision>& k) {
    k.field("fieldOfViewRange", &LookDecision::fieldOfViewRange)
        .field("layerPlayer", &LookDecision::layerPlayer)
        .field("myLayerMask", &LookDecision::myLayerMask);
}

bool LookDecision::Decide(StateController& controller) {
    if (controller.dificil == 0) return false;
    const veldrift::VeliPlayer* player = CreatureSteps::player();
    if (player == nullptr) return false;
    // Heights 0 and 2 still count as one floor; 0 and 2.1 do not.
    if (std::abs(controller.transform().position().y - player->transform().position().y) > kFloorHeight) return false;
    return CanSeeTarget(controller);
}

bool LookDecision::CanSeeTarget(StateController& controller) {
    const veldrift::VeliPlayer* player = CreatureSteps::player();
    if (player == nullptr) return false;
    const glm::vec3 eye = SightRay::eyePoint(controller);
    const glm::vec3 toPlayer = player->transform().position() - eye;
    const auto ignored = static_cast<std::uint32_t>(myLayerMask);

    // The contact ray ignores the view angle, so a player behind the creature is noticed within 3
    // units. Turning toward the hit brings them in front for the cone test of later calls.
    if (!controller.playerDetected) {
        const auto contact = SightRay::toward(controller, eye, eye + toPlayer, kContactRange, ignored);
        if (SightRay::hitsLayer(contact, layerPlayer)) {
            controller.transform().lookAt(contact->object->transform().position());
            PasaPosicion(controller);
            return true;
        }
    }

    const float angle = dusk::math::angleBetween(toPlayer, controller.transform().forward());
    // The range is compared with the angle from forward, so it is half the cone: a value of 60
    // covers 120 degrees in all.
    if (angle > fieldOfViewRange) return false;
    const auto sight =
        SightRay::toward(controller, eye, eye + toPlayer, static_cast<float>(controller.lookRange), ignored);
    // A ray that meets nothing leaves the hiding permission as it was; only one stopped by
    // something other than the player grants it below.
    if (!sight) return false;
    if (SightRay::hitsLayer(sight, layerPlayer)) {
        PasaPosicion(controller);
        return true;
    }
    CreatureSteps::setPlayerMayHide(controller, true);
    return false;
}

void LookDecision::PasaPosicion(StateController& controller) {
    const veldrift::VeliPlayer* player = CreatureSteps::player();
    if (player == nullptr) return;
    // A pending path is left to finish instead of being asked for again. The music, flags and
    // chase target below are still updated on every sighting.
    if (controller.agent && !controller.agent->pathPending()) {
        if (controller.invertido) {
            TakeNearPoint(controller);
        } else {
            controller.CalculatePath(CreatureSteps::pies(*player));
        }
    }
    CreatureSteps::chaseMusic(true);
    controller.playerDetected = true;
    CreatureSteps::setPlayerMayHide(controller, false);
    controller.chaseTarget = CreatureSteps::pies(*player);
}

// On the ceiling the creature heads for whichever body point has the
// nearer mesh point: the head-top when the feet's sample is farther.
void LookDecision::TakeNearPoint(StateController& controller) {
    const veldrift::VeliPlayer* player = CreatureSteps::player();
    if (player == nullptr || !controller.agent) return;
    const glm::vec3 feet = CreatureSteps::pies(*player);
    const glm::vec3 head = CreatureSteps::sombrero(*player);
    glm::vec3 target = feet;
    const dusk::NavSystem* nav = controller.runtime().service<dusk::NavSystem>();
    if (const dusk::NavWorld* world = nav != nullptr ? nav->world() : nullptr) {
        dusk::NavPoint feetHit;
        dusk::NavPoint headHit;
        // Both samples must succeed within 20 units before they are compared; otherwise the feet
        // remain the target.
        if (world->samplePosition(feet, kNearPointSearch, feetHit) &&
            world->samplePosition(head, kNearPointSearch, headHit)) {
            const glm::vec3 here = controller.agent->transform().position();
            // With the feet's mesh point 6 away and the head's 4, the head is chosen; on a tie the
            // feet stay. The path is asked for to the body point itself, not to the sampled one.
            if (glm::distance(here, feetHit.position) > glm::distance(here, headHit.position)) target = head;
        }
    }
    controller.CalculatePath(target);
}
