#pragma once

#include "platform/base/Ray.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace dusk {

// A perspective camera in the left-handed world (looks along its local +z).
//
// Viewport points run from (0, 0) at the bottom-left to (1, 1) at the
// top-right of the view. Screen points are pixels from the top-left, y down,
// the space of mouse positions and of the 2-D drawing.
struct CameraView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClip = 0.05f;
    float farClip = 100.0f;
    float aspect = 16.0f / 9.0f; // width / height; the renderer sets it from its target when 0 or less
    std::uint32_t cullingMask = 0xFFFFFFFFu; // layers (bit n = layer n) this camera draws
    bool enabled = true;

    glm::vec3 forward() const;
    glm::vec3 up() const;
    glm::vec3 right() const;

    glm::mat4 view() const;
    glm::mat4 projection() const;
    glm::mat4 viewProjection() const { return projection() * view(); }

    // The ray from the near plane through a viewport point.
    Ray viewportPointToRay(const glm::vec2& viewport) const;
    Ray screenPointToRay(const glm::vec2& pixel, const glm::vec2& screenSize) const;

    // x, y in viewport (or screen) units; z is the distance in front of the
    // camera along its forward axis (negative behind it).
    glm::vec3 worldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 worldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const;

    bool drawsLayer(int layer) const { return (cullingMask >> layer) & 1u; }
};

} // namespace dusk
