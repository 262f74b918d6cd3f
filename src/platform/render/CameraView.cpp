/*
 * Builds the matrices of a perspective camera and converts points between world, viewport and
 * screen. The conversions bypass the matrices and work in camera space from the tangent of half
 * the vertical field of view.
 */
#include "platform/render/CameraView.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace dusk {

glm::vec3 CameraView::forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
glm::vec3 CameraView::up() const { return rotation * glm::vec3(0.0f, 1.0f, 0.0f); }
glm::vec3 CameraView::right() const { return rotation * glm::vec3(1.0f, 0.0f, 0.0f); }

glm::mat4 CameraView::view() const { return glm::lookAtLH(position, position + forward(), up()); }

glm::mat4 CameraView::projection() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Ray CameraView::viewportPointToRay(const glm::vec2& viewport) const {
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    glm::vec2 ndc = viewport * 2.0f - 1.0f;
    // The view's half-height at depth 1 is tanHalf: with 90 degrees and aspect 2, viewport (1,
    // 0.5) gives (2, 0, 1).
    glm::vec3 local(ndc.x * tanHalf * aspect, ndc.y * tanHalf, 1.0f);
    Ray ray;
    ray.direction = glm::normalize(rotation * local);
    // Uses the unnormalised vector, whose z is 1, so the origin lies on the near plane even
    // towards the edges.
    ray.origin = position + rotation * (local * nearClip);
    return ray;
}

Ray CameraView::screenPointToRay(const glm::vec2& pixel, const glm::vec2& screenSize) const {
    return viewportPointToRay({pixel.x / screenSize.x, 1.0f - pixel.y / screenSize.y});
}

glm::vec3 CameraView::worldToViewportPoint(const glm::vec3& world) const {
    glm::vec3 local = glm::inverse(rotation) * (world - position);
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // A point level with the camera would divide by zero below.
    if (local.z == 0.0f) return {0.5f, 0.5f, 0.0f};
    glm::vec2 ndc(local.x / (local.z * tanHalf * aspect), local.y / (local.z * tanHalf));
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, local.z};
}

glm::vec3 CameraView::worldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const {
    glm::vec3 v = worldToViewportPoint(world);
    return {v.x * screenSize.x, (1.0f - v.y) * screenSize.y, v.z};
}

} // namespace dusk
