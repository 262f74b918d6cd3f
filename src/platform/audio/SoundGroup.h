#pragma once

#include <string>
#include <vector>

#include "platform/audio/SoundBus.h"
#include "platform/audio/SynthRecipe.h"

namespace dusk {

struct FloatRange {
    float min = 1.0f;
    float max = 1.0f;
};

// A named sound: one of its clips is picked at random on every play, with a
// volume and pitch drawn from their ranges. A spatial group played at a
// position rolls off between its min and max distance. A sound with a
// caption term is one a player who cannot hear it should be told about.
struct SoundGroup {
    std::string name;
    std::vector<SynthRecipe> clips;
    FloatRange volume{1.0f, 1.0f};
    FloatRange pitch{1.0f, 1.0f};
    bool spatial = false;
    float minDistance = 1.0f;
    float maxDistance = 20.0f;
    bool loop = false;
    SoundBus bus = SoundBus::Effects;
    std::string caption; // a text term; empty: no caption
};

// One named clip of the music playlist; music always loops.
struct MusicTrack {
    std::string name;
    SynthRecipe recipe;
    float volume = 1.0f;
};

} // namespace dusk
