#pragma once

#include <glm/vec3.hpp>

#include <string_view>

namespace dusk {
struct ListenerPose;
}

namespace veldrift {

// Where a sound came from, seen from the listener's view.
enum class CaptionDirection { Front, Left, Right, Behind, Around };

// The quarter of the horizontal circle the sound lies in (front and behind
// take the 90 degrees around the view's axis); a sound with no place, or one
// at the listener's own feet, is "around".
CaptionDirection captionDirection(const dusk::ListenerPose& listener, bool spatial, glm::vec3 position);
std::string_view captionDirectionName(CaptionDirection direction);

} // namespace veldrift
