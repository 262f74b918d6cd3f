/*
 * Names a path status and measures a path along its corners.
 */
#include "platform/nav/NavTypes.h"

namespace dusk {

const char* navPathStatusName(NavPathStatus status) {
    switch (status) {
    case NavPathStatus::Complete: return "PathComplete";
    case NavPathStatus::Partial: return "PathPartial";
    case NavPathStatus::Invalid: return "PathInvalid";
    }
    return "PathInvalid";
}

float NavPath::length() const {
    float total = 0.0f;
    // Starting at 1 gives a path with no corners, or just one, a length of 0.
    for (std::size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
    return total;
}

} // namespace dusk
