#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/SoundGroup.h"

namespace dusk {

// The sound content file: sound groups by name and the music playlist.
//
// { "sampleRate": 44100,
//   "sounds": { "DoorOpen": { "clips": [ {"synth": "creak", "seed": 3, "variants": 2} ],
//                             "volume": [0.8, 1.0], "pitch": [0.95, 1.05],
//                             "spatial": true, "distance": [1, 15], "loop": false } },
//   "music": { "crossfade": 1.0,
//              "clips": { "Playing": { "synth": "drone", "seed": 1, "volume": 0.6 } } } }
//
// A clip is a synth recipe: "synth", optional "preset" and "seed", any of
// the synth's parameters by name, and "variants": N for N clips seeded
// seed, seed+1, ... A volume or pitch may be one number instead of a range.
class SoundLibrary {
public:
    // Reads and checks the whole file; on any problem logs one error naming
    // the file and the entry, and returns nothing.
    static std::optional<SoundLibrary> load(const std::filesystem::path& file);
    static std::optional<SoundLibrary> parse(std::string_view text, std::string_view fileName);

    int sampleRate = 44100;
    float crossfade = 1.0f;
    std::map<std::string, SoundGroup, std::less<>> groups;
    std::map<std::string, MusicTrack, std::less<>> music;
};

} // namespace dusk
