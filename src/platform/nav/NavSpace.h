#pragma once

#include <glm/glm.hpp>

#include "platform/nav/NavTypes.h"

namespace dusk {

// Where each network sits inside the one navigation mesh. The floor network
// keeps world coordinates. The ceiling network is baked from the geometry
// mirrored in y about a plane far below the house (y' = mirror - y), so a
// ceiling's underside becomes an ordinary floor there, its clearance is
// measured toward the room below it, and the two networks never overlap in
// space. Points below `split` in mesh space belong to the ceiling network.
class NavSpace {
public:
    NavSpace() = default;
    // Places the mirror for geometry spanning worldMinY..worldMaxY with at
    // least `gap` between the networks.
    NavSpace(float worldMinY, float gap);
    static NavSpace fromMirror(float mirror);

    float mirror() const { return mirror_; }
    float split() const { return 0.5f * mirror_; }

    glm::vec3 toMesh(const glm::vec3& world, NavNetwork network) const;
    glm::vec3 toWorld(const glm::vec3& mesh) const;
    // A direction (no translation): y flips on the ceiling network.
    glm::vec3 directionToWorld(const glm::vec3& meshDirection, NavNetwork network) const;
    NavNetwork networkOf(const glm::vec3& mesh) const;
    float meshY(float worldY, NavNetwork network) const;

    // The network's "up" in world space: the way an agent's body stands off
    // the surface it walks (down on the ceiling).
    static glm::vec3 up(NavNetwork network);

private:
    float mirror_ = 0.0f;
};

} // namespace dusk
