#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace dusk {

// How to make one clip: a synth kind, an optional preset of that kind
// (e.g. a footstep's surface), a seed, and parameter overrides.
struct SynthRecipe {
    std::string synth;
    std::string preset;
    std::uint32_t seed = 1;
    std::map<std::string, float> params;

    // Identical recipes make identical clips; this key lets them share one.
    std::string key() const;
};

} // namespace dusk
