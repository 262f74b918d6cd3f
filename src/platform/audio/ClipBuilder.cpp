/*
 * Mixes synthesised layers into one float buffer and turns the result into a finished clip. Layers
 * are summed through add(), which wraps in a loop and drops samples outside a one-shot, so a decay
 * may run past the end. filter() acts on what has been mixed so far; layers added later stay
 * unfiltered. finish() must come last, because it moves the buffer out.
 */
#include "platform/audio/ClipBuilder.h"

#include <algorithm>

#include "platform/audio/SineTable.h"

namespace dusk {

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Edge fades of one-shots: short enough to keep attacks sharp.
constexpr float kEdgeFade = 0.002f;
// Decays are rendered for this many time constants (-60 dB).
constexpr float kDecaysKept = 7.0f;
} // namespace

// At least one sample is allocated, so later divisions by the length, and the modulo in add(),
// never meet zero.
ClipBuilder::ClipBuilder(int sampleRate, float seconds, bool loop)
    : rate_(sampleRate), loop_(loop),
      samples_(static_cast<std::size_t>(std::max(1L, std::lround(seconds * sampleRate))), 0.0f) {}

float ClipBuilder::loopFrequency(float frequency) const {
    // In a 2 s loop, 100.3 Hz is 200.6 cycles, rounded to 201, which gives 100.5 Hz.
    const float cycles = std::max(1.0f, std::round(frequency * seconds()));
    return cycles / seconds();
}

void ClipBuilder::addThump(float start, float frequency, float decay, float gain, float glide) {
    const long first = indexOf(start);
    const long count = indexOf(decay * kDecaysKept);
    const double fall = std::exp(-1.0 / (decay * rate_));
    const double glideFall = std::exp(-1.0 / (0.012 * rate_));
    double envelope = gain;
    double bend = glide;
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        // Phase counts cycles, not radians. With glide 0.5 a 100 Hz thump starts at 150 Hz and
        // settles with a 12 ms time constant.
        phase += frequency * (1.0 + bend) / rate_;
        bend *= glideFall;
        const float attack = std::min(1.0f, static_cast<float>(i) / (0.0015f * rate_));
        add(first + i, static_cast<float>(envelope) * attack * SineTable::at(phase));
        envelope *= fall;
    }
}

void ClipBuilder::addRing(float start, float frequency, std::span<const float> ratios, float decay,
                          float gain) {
    const long first = indexOf(start);
    const long attackSamples = std::max(1L, indexOf(0.001f));
    for (float ratio : ratios) {
        const double f = static_cast<double>(frequency) * ratio;
        // Partials near or above Nyquist would fold back as false tones.
        if (f >= rate_ * 0.45) continue;
        // A partial at ratio 4 fades twice as fast and starts at a quarter of the gain.
        const double partialDecay = decay / std::sqrt(ratio);
        // A decaying phasor rotated once per sample (written out: std::complex
        // multiplication checks for infinities and is several times slower).
        const double fall = std::exp(-1.0 / (partialDecay * rate_));
        const double w = 2.0 * std::numbers::pi * f / rate_;
        const double stepRe = fall * std::cos(w), stepIm = fall * std::sin(w);
        double re = gain / ratio, im = 0.0;
        const long count = static_cast<long>(partialDecay * kDecaysKept * rate_);
        for (long i = 0; i < count; ++i) {
            const float attack = std::min(1.0f, static_cast<float>(i) / attackSamples);
            add(first + i, attack * static_cast<float>(im));
            const double nextRe = re * stepRe - im * stepIm;
            im = re * stepIm + im * stepRe;
            re = nextRe;
        }
    }
}

void ClipBuilder::filter(Biquad f) {
    if (loop_) {
        const std::size_t warm = std::min(samples_.size(), static_cast<std::size_t>(rate_));
        for (std::size_t i = samples_.size() - warm; i < samples_.size(); ++i) f.process(samples_[i]);
    }
    for (float& s : samples_) s = f.process(s);
}

PcmClip ClipBuilder::finish(float peak) {
    // One-pole DC blocker at ~20 Hz keeps the clip centred as it evolves;
    // subtracting the remaining mean settles the rest.
    const float r = 1.0f - kTwoPi * 20.0f / rate_;
    // A blocker starting from rest would leave a step at a loop's seam, so loops only lose their
    // mean.
    if (!loop_) {
        float prevX = 0.0f, prevY = 0.0f;
        for (float& s : samples_) {
            const float y = s - prevX + r * prevY;
            prevX = s;
            prevY = y;
            s = y;
        }
    }
    double sum = 0.0;
    for (float s : samples_) sum += s;
    const float mean = static_cast<float>(sum / static_cast<double>(samples_.size()));
    for (float& s : samples_) s -= mean;

    if (!loop_) {
        // The fade follows the mean subtraction, which would otherwise lift the end samples off
        // zero again.
        const std::size_t fade = std::min(samples_.size() / 2, static_cast<std::size_t>(kEdgeFade * rate_));
        for (std::size_t i = 0; i < fade; ++i) {
            const float g = static_cast<float>(i) / static_cast<float>(fade);
            samples_[i] *= g;
            samples_[samples_.size() - 1 - i] *= g;
        }
    }

    float maxAbs = 0.0f;
    for (float s : samples_) maxAbs = std::max(maxAbs, std::abs(s));
    // A silent clip stays silent instead of dividing by zero.
    if (maxAbs > 0.0f) {
        const float scale = peak / maxAbs;
        for (float& s : samples_) s *= scale;
    }
    return PcmClip{rate_, std::move(samples_)};
}

} // namespace dusk
