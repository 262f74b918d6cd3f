/*
 * Tests boxes and spheres by signed distance to planes derived once from a matrix, stopping at the
 * first plane that rejects them.
 */
#include "platform/render/Frustum.h"

#include <glm/glm.hpp>

namespace dusk {

Frustum::Frustum(const glm::mat4& m) {
    glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // Clip x >= -w becomes dot(row3 + row0, point) >= 0; the other five bounds follow alike.
    planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    // Dividing w as well keeps the plane in place and makes distances comparable with a radius.
    for (glm::vec4& p : planes_) p /= glm::length(glm::vec3(p));
}

bool Frustum::intersects(const Aabb& box) const {
    if (box.empty()) return false;
    glm::vec3 c = box.centre(), e = box.extent();
    for (const glm::vec4& p : planes_) {
        glm::vec3 n(p);
        // The box's half-width along n: n = (0.6, 0.8, 0) with e = (1, 2, 5) gives 2.2.
        float reach = glm::dot(glm::abs(n), e);
        if (glm::dot(n, c) + p.w < -reach) return false;
    }
    return true;
}

bool Frustum::intersectsSphere(const glm::vec3& centre, float radius) const {
    for (const glm::vec4& p : planes_) {
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    }
    return true;
}

} // namespace dusk
