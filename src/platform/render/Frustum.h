#pragma once

#include "platform/render/Aabb.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <array>

namespace dusk {

// The six planes of a view volume, from a view-projection matrix whose clip
// depth runs -w..w (OpenGL's convention).
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    // False only when the box is wholly outside one plane (conservative).
    bool intersects(const Aabb& box) const;
    bool intersectsSphere(const glm::vec3& centre, float radius) const;

private:
    std::array<glm::vec4, 6> planes_; // xyz inward normal, w offset; normalised
};

} // namespace dusk
