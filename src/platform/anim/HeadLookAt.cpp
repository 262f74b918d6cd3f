/*
 * Turns a bone by the shortest arc from its facing to the target direction, leaving it alone when
 * either direction or turn would be too small to define.
 */
#include "platform/anim/HeadLookAt.h"

#include <algorithm>

#include "platform/base/MathUtil.h"
#include "platform/scene/Transform.h"

namespace dusk {

void turnToward(Transform& bone, const glm::vec3& target, float weight, float limitDegrees) {
    weight = math::clamp01(weight);
    const glm::vec3 toTarget = target - bone.position();
    if (weight <= 0.0f || glm::length(toTarget) < 1e-5f) return;
    const glm::quat rotation = bone.rotation();
    const glm::vec3 facing = rotation * math::kForward;
    const glm::vec3 wanted = glm::normalize(toTarget);
    const float angle = math::angleBetween(facing, wanted);
    if (angle < 1e-3f) return;
    glm::vec3 axis = glm::cross(facing, wanted);
    // Straight behind: turn about the bone's own up.
    if (glm::length(axis) < 1e-5f) axis = rotation * math::kUp;
    // Facing 80 degrees away with limit 60 and weight 0.5 turns 30 degrees; the limit applies
    // before the weight.
    const float turn = std::min(angle, std::max(0.0f, limitDegrees)) * weight;
    bone.setRotation(glm::angleAxis(glm::radians(turn), glm::normalize(axis)) * rotation);
}

} // namespace dusk
