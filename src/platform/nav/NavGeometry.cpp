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
    // A positive yaw turns +z toward +x: local x maps to (c, 0, -s), local z to (s, 0, c).
    const float yaw = glm::radians(yawDegrees);
    const float c = std::cos(yaw);
    const float s = std::sin(yaw);
    const glm::mat4 toWorld{glm::vec4{2.0f * halfExtents.x * c, 0.0f, -2.0f * halfExtents.x * s, 0.0f},
                            glm::vec4{0.0f, 2.0f * halfExtents.y, 0.0f, 0.0f},
                            glm::vec4{2.0f * halfExtents.z * s, 0.0f, 2.0f * halfExtents.z * c, 0.0f},
                            glm::vec4{center, 1.0f}};
    addBox(toWorld, surface);
}

void NavGeometry::addBox(const glm::mat4& toWorld, NavSurface surface) {
    const int first = vertexCount();
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 local{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f, 1.0f};
        addVertex(glm::vec3(toWorld * local));
    }
    // Each face as a quad whose corners run so that cross(b - a, c - a) points out.
    static constexpr int kFaces[6][4] = {
        {2, 6, 7, 3},  // +y
        {0, 1, 5, 4},  // -y
        {1, 3, 7, 5},  // +x
        {0, 4, 6, 2},  // -x
        {4, 5, 7, 6},  // +z
        {0, 2, 3, 1},  // -z
    };
    // A mirroring transform turns the faces inside out; walk them backwards.
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;
    for (const auto& f : kFaces) {
        const int b = mirrored ? f[3] : f[1];
        const int d = mirrored ? f[1] : f[3];
        indices_.insert(indices_.end(), {first + f[0], first + b, first + f[2], first + f[0], first + f[2], first + d});
        surfaces_.push_back(surface);
        surfaces_.push_back(surface);
    }
}

} // namespace dusk
