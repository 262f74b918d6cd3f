#pragma once

#include <cstdint>
#include <random>

namespace dusk {

// The game's one source of random draws (patrol choices, placement, codes,
// poses). Seeded from the machine unless a seed is given, so that a run
// with the same seed and the same input repeats exactly.
class Random {
public:
    Random();
    explicit Random(std::uint32_t seed) { reseed(seed); }

    void reseed(std::uint32_t seed);
    std::uint32_t seed() const { return seed_; }

    // A whole number in [lo, hi], both ends included (lo when hi < lo).
    int range(int lo, int hi);
    // A number in [lo, hi).
    float range(float lo, float hi);

private:
    std::mt19937 engine_;
    std::uint32_t seed_ = 0;
};

} // namespace dusk
