/*
 * Builds a small sound library from JSON text held in memory, so tests of the audio manager need
 * no content file. The text goes through SoundLibrary::parse, and the crossfade argument is
 * spliced in as the only part that differs between callers.
 */
#pragma once

#include <optional>

#include "platform/audio/SoundLibrary.h"

namespace dusk::test {

// A small sound library for manager tests: quick clips, known ranges.
inline SoundLibrary audioTestLibrary(float crossfade = 1.0f) {
    // std::to_string writes 1.0f as 1.000000, which JSON reads as a number.
    const std::string text = R"({
      "sampleRate": 22050,
      "sounds": {
        "Click": { "bus": "interface", "clips": [ { "synth": "tick", "seed": 1 } ], "volume": [0.5, 0.7], "pitch": [0.9, 1.2] },
        "Step":  { "clips": [ { "synth": "footstep", "preset": "wood", "seed": 5, "variants": 3 } ],
                   "volume": [0.4, 0.8], "pitch": [0.8, 1.1], "spatial": true, "distance": [2, 15] },
        "Hum":   { "clips": [ { "synth": "tick", "seed": 9, "duration": 0.5 } ], "volume": 0.6, "spatial": true, "loop": true }
      },
      "music": { "crossfade": )" + std::to_string(crossfade) + R"(,
        "clips": { "Playing": { "synth": "tick", "seed": 2, "volume": 0.5 },
                   "Chase":   { "synth": "tick", "seed": 3, "volume": 0.8 } } }
    })";
    return *SoundLibrary::parse(text, "test-sounds.json");
}

} // namespace dusk::test
