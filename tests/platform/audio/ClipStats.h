#pragma once

#include <span>
#include <vector>

#include "platform/audio/PcmClip.h"

namespace dusk::test {

// Numbers that describe how a clip sounds, for checking recipes without
// listening to them.
struct ClipStats {
    double duration = 0.0;
    float peak = 0.0f;
    float rms = 0.0f;
    float dcOffset = 0.0f;
    int clippedSamples = 0;  // at or beyond full scale
    bool finite = true;
    float centroidHz = 0.0f;  // spectral centre of mass

    static ClipStats of(const PcmClip& clip);
};

// Averaged power spectrum (Hann-windowed frames of 4096 samples).
class Spectrum {
public:
    Spectrum(std::span<const float> samples, int sampleRate);
    float centroid() const;
    // Share of the power between lo and hi Hz.
    float fraction(float lo, float hi) const;

private:
    std::vector<double> power_;
    float binHz_;
};

// The RMS loudness of consecutive windows, for envelopes and rhythm.
std::vector<float> loudnessCurve(std::span<const float> samples, int window);

} // namespace dusk::test
