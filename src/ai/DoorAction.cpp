/*
 * Looks for a door just ahead on the creature's path and starts opening it. DoorAction and
 * DoorWriter share CheckPuerta() and differ only in the layers they test. A found door is stored
 * on the controller, which then carries out the opening.
 */
#include "ai/DoorAction.h"

#include "ai/DoorWriter.h"
#include "ai/SightRay.h"
#include "ai/StateController.h"
#include "interaction/BasePuerta.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace {
constexpr float kRayLength = 1.0f;
constexpr float kReach = 0.8f;
} // namespace

void DoorAction::Act(StateController& controller) {
    // No new check while a door is being opened, so the same door does not start the opening
    // twice.
    if (!controller.isOpening) CheckPuerta(controller, static_cast<std::uint32_t>(myLayerMask));
}

void DoorWriter::Act(StateController& controller) {
    if (!controller.isOpening) DoorAction::CheckPuerta(controller, ~0u);
}

void DoorAction::CheckPuerta(StateController& controller, std::uint32_t testedLayers) {
    const dusk::Physics* physics = controller.runtime().service<dusk::Physics>();
    if (physics == nullptr || !controller.agent) return;
    const glm::vec3 eye = SightRay::eyePoint(controller);
    glm::vec3 direction = controller.agent->steeringTarget() - eye;
    direction.y = 0.0f;
    // A corner straight above or below the eyes leaves no level direction to cast along.
    if (glm::dot(direction, direction) < 1e-12f) return;
    const auto hit = physics->rayCast(eye, direction, kRayLength, testedLayers);
    // A door hit at 0.7 is opened; one at 0.9 is within the ray but not yet within reach.
    if (!SightRay::hitsTag(hit, "Puerta") || hit->distance >= kReach) return;
    // Only a door the creature can swing is worth stopping for.
    BasePuerta* door = hit->object->getComponent<BasePuerta>();
    if (door == nullptr) return;
    // Stored before the call, so the controller already knows which door to open.
    controller.puertaVista = dusk::Ref<BasePuerta>(door);
    controller.AbrePuerta();
}
