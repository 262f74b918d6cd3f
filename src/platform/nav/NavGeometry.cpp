#include "platform/nav/NavGeometry.h"

#include <cmath>

namespace dusk {

int NavGeometry::addVertex(const glm::vec3& v) {
    if (vertices_.empty()) {
        min_ = max_ = v;
    } else {
        min_ = glm::min(min_, v);
        max_ = glm::max(max_, v);
    }
    vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    return vertexCount() - 1;
}

void NavGeometry::addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, NavSurface surface) {
    const int ia = addVertex(a);
    const int ib = addVertex(b);
    const int ic = addVertex(c);
    indices_.insert(indices_.end(), {ia, ib, ic});
    surfaces_.push_back(surface);
}

void NavGeometry::addBox(const glm::vec3& center, const glm::vec3& halfExtents, float yawDegrees,
                         NavSurface surface) {
    const float yaw = glm::radians(yawDegrees);
    const float c = std::cos(yaw);
    const float s = std::sin(yaw);
    // Local x maps to (c, 0, -s) and local z to (s, 0, c): +z turns toward +x.
    const auto corner = [&](int i) {
        const glm::vec3 l{(i & 1) ? halfExtents.x : -halfExtents.x, (i & 2) ? halfExtents.y : -halfExtents.y,
                          (i & 4) ? halfExtents.z : -halfExtents.z};
        return center + glm::vec3{l.x * c + l.z * s, l.y, -l.x * s + l.z * c};
    };
    glm::vec3 p[8];
    for (int i = 0; i < 8; ++i) p[i] = corner(i);
    const int first = vertexCount();
    for (const glm::vec3& v : p) addVertex(v);
    // Each face as a quad whose corners run so that cross(b - a, c - a) points out.
    static constexpr int kFaces[6][4] = {
        {2, 6, 7, 3},  // +y
        {0, 1, 5, 4},  // -y
        {1, 3, 7, 5},  // +x
        {0, 4, 6, 2},  // -x
        {4, 5, 7, 6},  // +z
        {0, 2, 3, 1},  // -z
    };
    for (const auto& f : kFaces) {
        indices_.insert(indices_.end(), {first + f[0], first + f[1], first + f[2], first + f[0], first + f[2], first + f[3]});
        surfaces_.push_back(surface);
        surfaces_.push_back(surface);
    }
}

} // namespace dusk
