#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace dusk {

// An axis-aligned box; empty while min > max.
struct Aabb {
    glm::vec3 min{1e30f};
    glm::vec3 max{-1e30f};

    bool empty() const { return min.x > max.x; }
    void add(const glm::vec3& p);
    glm::vec3 centre() const { return (min + max) * 0.5f; }
    glm::vec3 extent() const { return (max - min) * 0.5f; }
    // The box around this one after `m` (exact for the box's corners).
    Aabb transformed(const glm::mat4& m) const;
};

} // namespace dusk
