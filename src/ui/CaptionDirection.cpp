/*
 * Reduces a sound's position to one of five directions by measuring its offset from the listener
 * along the listener's level forward and right axes.
 */
#include "ui/CaptionDirection.h"

#include "platform/audio/AudioTypes.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace veldrift {

CaptionDirection captionDirection(const dusk::ListenerPose& listener, bool spatial, glm::vec3 position) {
    if (!spatial) return CaptionDirection::Around;
    const glm::vec3 up = glm::normalize(listener.up);
    // Taking out the part along up levels a tilted view; forward must not be parallel to up, or
    // nothing is left to normalize.
    const glm::vec3 forward = glm::normalize(listener.forward - up * glm::dot(listener.forward, up));
    // Left-handed (y up, z forward): right is up x forward.
    const glm::vec3 right = glm::cross(up, forward);
    const glm::vec3 to = position - listener.position;
    const float ahead = glm::dot(to, forward);
    const float side = glm::dot(to, right);
    // Height plays no part, so a sound straight overhead is also Around.
    if (std::abs(ahead) < 0.25f && std::abs(side) < 0.25f) return CaptionDirection::Around;
    // A tie goes to this axis: ahead 2, side 2 is Front, while ahead 1, side -3 is Left.
    if (std::abs(ahead) >= std::abs(side)) return ahead >= 0.0f ? CaptionDirection::Front : CaptionDirection::Behind;
    return side > 0.0f ? CaptionDirection::Right : CaptionDirection::Left;
}

std::string_view captionDirectionName(CaptionDirection direction) {
    switch (direction) {
        case CaptionDirection::Front: return "front";
        case CaptionDirection::Left: return "left";
        case CaptionDirection::Right: return "right";
        case CaptionDirection::Behind: return "behind";
        default: return "around";
    }
}

} // namespace veldrift
