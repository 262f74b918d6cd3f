#pragma once

#include <cstdint>

namespace dusk {

// A small seeded generator (xorshift32) so every clip is the same on every
// machine and every run; std's distributions are not portable bit for bit.
class SynthRandom {
public:
    explicit SynthRandom(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
        if (state_ == 0) state_ = 0x6d2b79f5u;
        for (int i = 0; i < 4; ++i) next();
    }

    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [0, 1).
    float uniform() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
    // Uniform in [-1, 1).
    float bipolar() { return uniform() * 2.0f - 1.0f; }
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint32_t state_;
};

} // namespace dusk
