/*
 * Samples a keyed curve: finds the two keys around the time, then blends their values and slopes
 * with a cubic.
 */
#include "core/SmoothCurve.h"

#include <algorithm>

namespace veldrift {

namespace {

float slopeAt(std::span<const glm::vec2> keys, std::size_t k) {
    if (k == 0 || k + 1 >= keys.size()) return 0.0f;
    return (keys[k + 1].y - keys[k - 1].y) / (keys[k + 1].x - keys[k - 1].x);
}

} // namespace

float sampleSmoothCurve(std::span<const glm::vec2> keys, float time) {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const glm::vec2& key) { return t < key.x; });
    // The search gives the first key later than time, so b is at least 1 and keys[a].x <= time <
    // keys[b].x. The span is therefore above zero even when keys share a time.
    const std::size_t b = static_cast<std::size_t>(after - keys.begin());
    const std::size_t a = b - 1;
    const float span = keys[b].x - keys[a].x;
    const float t = (time - keys[a].x) / span;
    // For keys (0,0), (1,2), (2,2) at 0.5, t is 0.5, the slopes are 0 and 1, and the result is 1 -
    // 0.125 = 0.875.
    const float t2 = t * t, t3 = t2 * t;
    // Cubic Hermite between keys a and b.
    return (2 * t3 - 3 * t2 + 1) * keys[a].y + (t3 - 2 * t2 + t) * span * slopeAt(keys, a) +
           (-2 * t3 + 3 * t2) * keys[b].y + (t3 - t2) * span * slopeAt(keys, b);
}

} // namespace veldrift
