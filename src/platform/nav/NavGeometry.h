#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/nav/NavTypes.h"

namespace dusk {

// The triangle soup a navigation mesh is baked from. Triangles face where
// cross(b - a, c - a) points (outward for closed solids); each carries the
// networks that may walk it.
class NavGeometry {
public:
    void addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, NavSurface surface);
    // A solid box turned about y by yawDegrees, its faces wound outward.
    void addBox(const glm::vec3& center, const glm::vec3& halfExtents, float yawDegrees, NavSurface surface);
    // The unit cube (-0.5..0.5 on each axis) carried by toWorld, faces wound
    // outward (also when toWorld mirrors).
    void addBox(const glm::mat4& toWorld, NavSurface surface);

    bool empty() const { return surfaces_.empty(); }
    int triangleCount() const { return static_cast<int>(surfaces_.size()); }
    int vertexCount() const { return static_cast<int>(vertices_.size() / 3); }
    const std::vector<float>& vertices() const { return vertices_; }  // x, y, z per vertex
    const std::vector<int>& indices() const { return indices_; }      // three per triangle
    const std::vector<NavSurface>& surfaces() const { return surfaces_; }
    glm::vec3 boundsMin() const { return min_; }
    glm::vec3 boundsMax() const { return max_; }

private:
    int addVertex(const glm::vec3& v);

    std::vector<float> vertices_;
    std::vector<int> indices_;
    std::vector<NavSurface> surfaces_;
    glm::vec3 min_{0.0f};
    glm::vec3 max_{0.0f};
};

} // namespace dusk
