#pragma once

#include <glm/glm.hpp>

namespace dusk {

class Transform;

// Turns `bone` (its forward, +z, is where it looks) toward `target`: the
// turn from its current facing is cut to `limitDegrees`, then scaled by
// `weight` (0 leaves it, 1 turns it the whole allowed way).
void turnToward(Transform& bone, const glm::vec3& target, float weight, float limitDegrees);

} // namespace dusk
