#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

#include "platform/audio/Biquad.h"
#include "platform/audio/PcmClip.h"
#include "platform/audio/SynthRandom.h"

namespace dusk {

// A mix buffer the recipes add layers into. A looping buffer wraps what is
// added past its end onto its start, so decays and filter tails cross the
// seam the way they would in an endless performance.
class ClipBuilder {
public:
    ClipBuilder(int sampleRate, float seconds, bool loop = false);

    int rate() const { return rate_; }
    std::size_t size() const { return samples_.size(); }
    float seconds() const { return static_cast<float>(samples_.size()) / rate_; }
    bool loops() const { return loop_; }
    float timeOf(std::size_t i) const { return static_cast<float>(i) / rate_; }
    long indexOf(float t) const { return std::lround(t * rate_); }

    void add(long i, float v) {
        const long n = static_cast<long>(samples_.size());
        if (i >= 0 && i < n) {
            samples_[static_cast<std::size_t>(i)] += v;
        } else if (loop_) {
            i %= n;
            samples_[static_cast<std::size_t>(i < 0 ? i + n : i)] += v;
        }
    }
    float at(std::size_t i) const { return samples_[i]; }

    // For loops: the nearest frequency with a whole number of cycles in the
    // loop, so an oscillator ends in the phase it began with.
    float loopFrequency(float frequency) const;

    // A knock: a decaying sine whose pitch starts `glide` above `frequency`
    // and settles quickly, like a body struck once.
    void addThump(float start, float frequency, float decay, float gain, float glide = 0.5f);
    // Decaying sine partials at frequency * ratio, each fading faster the
    // higher it is: struck metal, bells, glass.
    void addRing(float start, float frequency, std::span<const float> ratios, float decay, float gain);
    // Noise shaped by envelope(local time) and then band-limited between
    // lowCut and highCut (0 skips that side).
    template <class Envelope>
    void addNoise(SynthRandom& rng, float start, float length, float lowCut, float highCut,
                  float gain, Envelope envelope);

    // Runs the whole buffer through a filter in place. A loop is first run
    // over its own last second so the filter is settled at the seam.
    void filter(Biquad f);

    // Removes the DC offset, fades the edges of one-shots, scales the peak
    // to `peak` (below 1, so nothing clips) and hands the clip over.
    PcmClip finish(float peak);

private:
    int rate_;
    bool loop_;
    std::vector<float> samples_;
};

template <class Envelope>
void ClipBuilder::addNoise(SynthRandom& rng, float start, float length, float lowCut, float highCut,
                           float gain, Envelope envelope) {
    Biquad hp = Biquad::highPass(static_cast<float>(rate_), lowCut > 0.0f ? lowCut : 5.0f);
    Biquad hp2 = hp;
    Biquad lp = Biquad::lowPass(static_cast<float>(rate_), highCut > 0.0f ? highCut : rate_ * 0.45f);
    Biquad lp2 = lp;
    const long first = indexOf(start);
    const long count = indexOf(length);
    // The filters ring on after the input stops; keep their tail.
    const long tail = rate_ / 20;
    for (long i = 0; i < count + tail; ++i) {
        const float t = static_cast<float>(i) / rate_;
        const float x = i < count ? rng.bipolar() * envelope(t) : 0.0f;
        float y = x;
        if (lowCut > 0.0f) y = hp2.process(hp.process(y));
        if (highCut > 0.0f) y = lp2.process(lp.process(y));
        add(first + i, y * gain);
    }
}

} // namespace dusk
