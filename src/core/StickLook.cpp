/*
 * Turns a stick reading into a view rate; a tilt of 0.59, half the travel past the dead zone,
 * gives 0.25 * 180 = 45 degrees per second.
 */
#include "core/StickLook.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace veldrift {

glm::vec2 StickLook::rate(glm::vec2 stick) {
    const float tilt = glm::length(stick);
    if (tilt <= kDeadZone) return glm::vec2(0.0f);
    const float past = std::min((tilt - kDeadZone) / (1.0f - kDeadZone), 1.0f);
    return stick / tilt * (past * past * kMaxRate);
}

} // namespace veldrift
