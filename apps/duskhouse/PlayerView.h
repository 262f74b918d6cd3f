#pragma once

#include <glm/vec3.hpp>

namespace dusk {
class Runtime;
}

// Puts the player's feet at `feet` and turns the view to `yaw` and `pitch`
// degrees (for pictures and benchmarks of a given spot).
void placePlayerView(dusk::Runtime& runtime, const glm::vec3& feet, float yaw, float pitch);
