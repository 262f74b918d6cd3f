#pragma once

#include <vector>

namespace dusk {

// A mono clip of float samples in -1..1. Mono because OpenAL only
// positions mono buffers; the same clips serve plain and 3-D sounds.
struct PcmClip {
    int sampleRate = 44100;
    std::vector<float> samples;

    double duration() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

} // namespace dusk
