// The two music beds. Both are seamless loops: every oscillator and swell
// makes a whole number of cycles per loop, and everything that rings past
// the end is wrapped onto the start.
#include <array>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/ClipBuilder.h"
#include "platform/audio/RecipeCatalog.h"
#include "platform/audio/Recipes.h"
#include "platform/audio/SineTable.h"

namespace dusk {

namespace {


// One sine of the drone with its own slow loudness swell. Both frequency and swell must fit the
// loop a whole number of times, or the seam is heard.
struct Partial {
    double frequency;
    float gain;
    double swell;     // cycles of the loudness swell per second
    float swellDepth; // 0 steady, 1 fades fully out once per swell
    double swellPhase;
};

// Each partial is a point on the unit circle turned by a fixed angle per sample, which costs four
// multiplications instead of a cosine. Doubles keep the error of the long chain of rotations
// small.
void addPartials(ClipBuilder& clip, const std::vector<Partial>& partials) {
    // Swells move over seconds; computing them every block is plenty.
    constexpr std::size_t kBlock = 64;
    for (const Partial& p : partials) {
        const double w = 2.0 * std::numbers::pi * p.frequency / clip.rate();
        const double stepRe = std::cos(w), stepIm = std::sin(w);
        double re = 1.0, im = 0.0;  // a cosine
        for (std::size_t block = 0; block < clip.size(); block += kBlock) {
            const double t = static_cast<double>(block) / clip.rate();
            // The gain moves between 1 and 1 - swellDepth: at depth 0.5, a sine of -1 gives 1 and
            // a sine of +1 gives 0.5.
            const float swell = 1.0f - p.swellDepth * 0.5f * (1.0f + SineTable::at(p.swell * t + p.swellPhase));
            const float gain = p.gain * swell;
            for (std::size_t i = block; i < std::min(clip.size(), block + kBlock); ++i) {
                clip.add(static_cast<long>(i), gain * static_cast<float>(re));
                // The new real part waits in nextRe because the imaginary part still needs the old
                // one.
                const double nextRe = re * stepRe - im * stepIm;
                im = re * stepIm + im * stepRe;
                re = nextRe;
            }
        }
    }
}

// Quiet dread: a low open fifth that beats against detuned copies of
// itself, a wind that gusts, and a high minor-second rub that comes and goes.
PcmClip drone(const RecipeParams& p, SynthRandom& rng, int rate) {
    ClipBuilder clip(rate, p["duration"], true);
    // Read back from the buffer, which holds a whole number of samples, so the cycles below fit
    // its real length and not the requested one.
    const float loop = clip.seconds();
    const float root = p["root"];
    const double slow = clip.loopFrequency(1.0f / loop);
    std::vector<Partial> partials;
    for (const auto& [ratio, gain] : {std::pair{1.0f, 1.0f}, std::pair{1.5f, 0.6f}, std::pair{2.0f, 0.5f},
                                     std::pair{3.0f, 0.25f}, std::pair{4.0f, 0.12f}}) {
        const float f = root * ratio;
        // Three close copies beat against each other. In the default 32 s loop 36.71 and 36.86 Hz
        // snap to 36.71875 and 36.875 Hz, which beat once every 6.4 s.
        for (const float beat : {0.0f, p["beat"], -0.7f * p["beat"]}) {
            // Truncation keeps the multiple whole, so each swell still closes at the seam.
            const double swell = slow * (1 + static_cast<int>(rng.uniform() * 3.0f));
            // Each copy takes a third of the gain, so the three together weigh as much as the
            // table says.
            partials.push_back({clip.loopFrequency(f + beat), gain / 3.0f, swell, 0.5f, rng.uniform()});
        }
    }
    const float rub = p["rub"];
    for (const float f : {293.66f, 311.13f, 587.33f}) {
        // A phase near 0.25 starts the swell's sine near its top, and at depth 1 that is silence.
        // These notes are thus almost gone at the seam and loudest about half a loop later.
        partials.push_back({clip.loopFrequency(f), rub, slow, 1.0f, 0.25 + 0.05 * rng.uniform()});
    }
    addPartials(clip, partials);

    // Four gusts per loop; the envelope below moves between 0.35 and 1, so the wind never drops
    // out entirely.
    const double gusts = clip.loopFrequency(4.0f / loop);
    clip.addNoise(rng, 0.0f, loop, 120.0f, 700.0f, p["wind"] * 6.0f, [gusts](float t) {
        return 0.35f + 0.65f * 0.5f * (1.0f + SineTable::at(gusts * t));
    });
    return clip.finish(p["peak"]);
}

// Chase: a racing heartbeat on every beat, a plucked bass ostinato in
// eighths, tremolo strings grinding a minor second, ticks on the off-beats.
PcmClip pulse(const RecipeParams& p, SynthRandom& rng, int rate) {
    const float beat = 60.0f / p["bpm"];
    // The length follows from tempo and bars, so there is no duration parameter: 120 bpm and 8
    // bars give 32 beats of 0.5 s, a 16 s loop.
    const int beats = 4 * std::max(1, static_cast<int>(p["bars"]));
    ClipBuilder clip(rate, beat * beats, true);
    const float fr = static_cast<float>(rate);

    for (int b = 0; b < beats; ++b) {
        const float t = b * beat;
        clip.addThump(t, 52.0f, 0.09f, 1.0f, 0.8f);
        // The softer second stroke of the heartbeat, 0.14 s after the first at 120 bpm.
        clip.addThump(t + 0.28f * beat, 48.0f, 0.08f, 0.55f, 0.8f);
        clip.addNoise(rng, t + 0.5f * beat, 0.05f, 6000.0f, 0.0f, 0.12f, [](float s) { return std::exp(-s / 0.01f); });
    }

    // Semitones above the root, one per eighth. Sixteen steps fill two bars, so an odd number of
    // bars ends the loop halfway through the pattern.
    constexpr std::array<int, 16> pattern{0, 0, 12, 0, 0, 1, 0, 0, 0, 0, 12, 0, 0, 3, 1, 0};
    ClipBuilder bass(rate, clip.seconds(), true);
    const float eighth = beat / 2.0f;
    for (int n = 0; n < beats * 2; ++n) {
        const float f = p["root"] * std::pow(2.0f, pattern[n % pattern.size()] / 12.0f);
        // Each start is worked out from the note number rather than added up, so rounding to
        // samples does not drift over the loop.
        const long first = bass.indexOf(n * eighth);
        double phase = 0.0;
        // A note lasts one and a half eighths and overlaps the next; the looping buffer carries
        // the last one over onto the first.
        for (long i = 0; i < bass.indexOf(eighth * 1.5f); ++i) {
            const float t = static_cast<float>(i) / fr;
            // The phase counts cycles and is kept in 0..1; doubling it and subtracting 1 makes a
            // sawtooth.
            phase += f / fr;
            phase -= std::floor(phase);
            const float env = std::min(1.0f, t / 0.003f) * std::exp(-t / 0.12f);
            bass.add(first + i, env * (2.0f * static_cast<float>(phase) - 1.0f));
        }
    }
    // Bass and strings have buffers of their own so that each filter shapes its own layer and
    // leaves the heartbeat alone.
    bass.filter(Biquad::lowPass(fr, 480.0f, 1.4f));

    ClipBuilder strings(rate, clip.seconds(), true);
    // Four tremolo strokes per beat, 8 Hz at 120 bpm, under a louder and softer phrase that
    // repeats twice per loop.
    const double tremolo = strings.loopFrequency(4.0f / beat);
    const double phrase = strings.loopFrequency(2.0f / strings.seconds());
    // Worked out once and shared by the six oscillators, so they all tremble together.
    std::vector<float> motion(strings.size());
    for (std::size_t i = 0; i < motion.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        motion[i] = 0.5f * (1.0f + SineTable::at(tremolo * t)) * (0.6f + 0.4f * SineTable::at(phrase * t));
    }
    for (const float note : {293.66f, 311.13f, 440.0f}) {
        for (const float detune : {-0.003f, 0.004f}) {
            // Snapping the detuned note to the loop brings the sawtooth back to its starting phase
            // at the seam.
            const double increment = strings.loopFrequency(note * (1.0f + detune)) / rate;
            double phase = 0.0;
            for (std::size_t i = 0; i < strings.size(); ++i) {
                strings.add(static_cast<long>(i), (2.0f * static_cast<float>(phase) - 1.0f) * motion[i]);
                phase += increment;
                if (phase >= 1.0) phase -= 1.0;
            }
        }
    }
    strings.filter(Biquad::lowPass(fr, 2200.0f, 0.9f));

    for (std::size_t i = 0; i < clip.size(); ++i) {
        clip.add(static_cast<long>(i), p["bass"] * bass.at(i) + p["strings"] * 0.1f * strings.at(i));
    }
    return clip.finish(p["peak"]);
}

} // namespace

void addMusicRecipes(RecipeCatalog& catalog) {
    catalog.add({"drone",
                 {{"duration", 32.0f}, {"root", 36.71f}, {"beat", 0.15f}, {"rub", 0.05f}, {"wind", 0.3f},
                  {"peak", 0.45f}},
                 {},
                 "",
                 drone});
    catalog.add({"pulse",
                 {{"bpm", 120.0f}, {"bars", 8.0f}, {"root", 73.42f}, {"bass", 0.5f}, {"strings", 1.0f},
                  {"peak", 0.7f}},
                 {},
                 "",
                 pulse});
}

} // namespace dusk
