#pragma once

#include "platform/physics/CameraDescription.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace dusk {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f}; // unit length
};

// Viewport geometry of a perspective camera at a pose. Viewport coordinates
// run from (0, 0) at the bottom left to (1, 1) at the top right; depth is
// measured along the camera's forward axis (+z of its rotation).
class CameraRays {
public:
    CameraRays(const glm::vec3& position, const glm::quat& rotation, const CameraDescription& camera);

    // The ray from the near plane through a viewport point.
    Ray viewportPointToRay(const glm::vec2& viewport) const;
    // The world point seen at a viewport point, `depth` units in front.
    glm::vec3 viewportToWorldPoint(const glm::vec2& viewport, float depth) const;
    // (x, y) in viewport units and z = depth in front of the camera (negative behind).
    glm::vec3 worldToViewportPoint(const glm::vec3& world) const;

private:
    glm::vec3 position_;
    glm::vec3 right_;
    glm::vec3 up_;
    glm::vec3 forward_;
    float tanHalfHeight_;
    float tanHalfWidth_;
    float near_;
};

} // namespace dusk
