#pragma once

#include <glm/vec2.hpp>

namespace veldrift {

// How a held look stick turns the view: a rate in degrees per second, so the
// turn over a second is the same at any frame rate. Small tilts are drift
// (the dead zone); past it the deflection is squared, so a light push aims
// finely and a full push turns fast.
class StickLook {
public:
    static constexpr float kDeadZone = 0.18f;
    // Degrees per second at full tilt, at the camera's default sensitivity.
    static constexpr float kMaxRate = 180.0f;

    // The (yaw, pitch) rate for a stick reading (each axis -1..1, y up looks
    // up), before the sensitivity: zero inside the dead zone, the squared
    // share of the travel past it along the stick's direction.
    static glm::vec2 rate(glm::vec2 stick);
};

} // namespace veldrift
