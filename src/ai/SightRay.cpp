/*
 * Casts a ray from one point toward another and answers simple questions about what it hit, with
 * the eye helpers supplying the creature's own viewpoint.
 */
#include "ai/SightRay.h"

#include "ai/StateController.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

std::optional<dusk::RaycastHit> SightRay::toward(const StateController& controller, const glm::vec3& from,
                                                 const glm::vec3& target, float length, std::uint32_t ignoredLayers) {
    const dusk::Physics* physics = controller.runtime().service<dusk::Physics>();
    const glm::vec3 direction = target - from;
    // Points less than a millionth apart give no usable direction. A length of 0 means no sight at
    // all, which is how a lookRange of 0 blinds the creature.
    if (physics == nullptr || length <= 0.0f || glm::dot(direction, direction) < 1e-12f) return std::nullopt;
    // The mask is inverted: a set bit is a layer the ray passes through, so 0 ignores none.
    return physics->rayCast(from, direction, length, ~ignoredLayers);
}

glm::vec3 SightRay::eyePoint(const StateController& controller) {
    return controller.eyes ? controller.eyes->position() : controller.transform().position();
}

glm::vec3 SightRay::eyeForward(const StateController& controller) {
    return controller.eyes ? controller.eyes->forward() : controller.transform().forward();
}

bool SightRay::hitsLayer(const std::optional<dusk::RaycastHit>& hit, int layer) {
    return hit && hit->object != nullptr && hit->object->layer() == layer;
}

bool SightRay::hitsTag(const std::optional<dusk::RaycastHit>& hit, const char* tag) {
    return hit && hit->object != nullptr && hit->object->compareTag(tag);
}
