#include "platform/base/Random.h"

namespace dusk {

Random::Random() { reseed(std::random_device{}()); }

void Random::reseed(std::uint32_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

// The draws are written out rather than left to the standard distributions,
// whose results differ between standard libraries: a seed means the same
// game everywhere.
int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<std::int64_t>((static_cast<std::uint64_t>(engine_()) * span) >> 32));
}

float Random::range(float lo, float hi) {
    const float unit = static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
    return lo + (hi - lo) * unit;
}

} // namespace dusk
