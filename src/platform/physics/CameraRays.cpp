/*
 * Converts between viewport and world coordinates using the camera's axes and the tangents of its
 * half angles, all worked out once in the constructor. Later changes to the camera need a new
 * object.
 */
#include "platform/physics/CameraRays.h"

#include <cmath>

namespace dusk {

CameraRays::CameraRays(const glm::vec3& position, const glm::quat& rotation, const CameraDescription& camera)
    : position_(position),
      right_(rotation * glm::vec3(1.0f, 0.0f, 0.0f)),
      up_(rotation * glm::vec3(0.0f, 1.0f, 0.0f)),
      forward_(rotation * glm::vec3(0.0f, 0.0f, 1.0f)),
      tanHalfHeight_(std::tan(glm::radians(camera.fieldOfView) * 0.5f)),
      tanHalfWidth_(tanHalfHeight_ * camera.aspect),
      near_(camera.nearClip) {}

glm::vec3 CameraRays::viewportToWorldPoint(const glm::vec2& viewport, float depth) const {
    // Maps 0..1 to -1..1. With a 60 degree field of view and 16:9, viewport (1, 0.5) at depth 10
    // lies 10 * 0.577 * 1.778, about 10.26, to the right.
    const glm::vec2 ndc = viewport * 2.0f - 1.0f;
    return position_ + forward_ * depth + right_ * (ndc.x * tanHalfWidth_ * depth) +
           up_ * (ndc.y * tanHalfHeight_ * depth);
}

Ray CameraRays::viewportPointToRay(const glm::vec2& viewport) const {
    const glm::vec3 onNear = viewportToWorldPoint(viewport, near_);
    const glm::vec3 onFar = viewportToWorldPoint(viewport, near_ + 1.0f);
    return {onNear, glm::normalize(onFar - onNear)};
}

glm::vec3 CameraRays::worldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 d = world - position_;
    const float depth = glm::dot(d, forward_);
    // Both divisions below need a depth other than zero.
    if (std::abs(depth) < 1e-6f) return {0.5f, 0.5f, depth};
    const float x = glm::dot(d, right_) / (depth * tanHalfWidth_);
    const float y = glm::dot(d, up_) / (depth * tanHalfHeight_);
    return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, depth};
}

} // namespace dusk
