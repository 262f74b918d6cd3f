// Menu ticks, puzzle chimes, the refusal buzz and the flashlight switch.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/audio/ClipBuilder.h"
#include "platform/audio/RecipeCatalog.h"
#include "platform/audio/Recipes.h"

namespace dusk {

namespace {

// The recipes below count phase in turns, and this factor converts turns to the radians std::sin
// expects.
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// A soft bell: near-harmonic partials with a slightly stretched top.
constexpr std::array<float, 4> kBellRatios{1.0f, 2.0f, 3.01f, 4.2f};
constexpr std::array<float, 2> kPlasticRatios{1.0f, 2.7f};

// A noise burst that dies within a few milliseconds gives the contact, and a short two-partial
// ring at tone gives it a pitch. Both start 1 ms in, so they fuse into one click.
PcmClip tick(const RecipeParams& p, SynthRandom& rng, int rate) {
    ClipBuilder clip(rate, p["duration"]);
    clip.addNoise(rng, 0.001f, 0.01f, p["lowCut"], 0.0f, 0.6f, [](float t) { return std::exp(-t / 0.0015f); });
    clip.addRing(0.001f, p["tone"], kPlasticRatios, p["toneDecay"], 0.5f);
    return clip.finish(p["peak"]);
}

// Bell notes in a row: `notes` steps of `interval` semitones from `root`.
PcmClip chime(const RecipeParams& p, SynthRandom& rng, int rate) {
    ClipBuilder clip(rate, p["duration"]);
    // Parameters are floats, so the count is truncated; at least one note is played even for 0.
    const int notes = std::max(1, static_cast<int>(p["notes"]));
    for (int n = 0; n < notes; ++n) {
        // Twelve semitones double the frequency. With the defaults the third note (n = 2) lies 6
        // semitones up, 523.25 * 2^0.5, about 740 Hz.
        const float f = p["root"] * std::pow(2.0f, p["interval"] * n / 12.0f);
        const float detune = 1.0f + 0.002f * rng.bipolar();
        // The last note rings at full gain and the ones before it at 0.7, so the row ends on its
        // strongest note.
        clip.addRing(0.005f + n * p["step"], f * detune, kBellRatios, p["decay"], n == notes - 1 ? 1.0f : 0.7f);
    }
    return clip.finish(p["peak"]);
}

// Low, rough square pulses: a "no".
PcmClip buzz(const RecipeParams& p, SynthRandom& rng, int rate) {
    // The pulses go into a raw buffer first, because the low-pass has to run once over the
    // finished signal, gaps included, to carry its state from pulse to pulse.
    ClipBuilder raw(rate, p["duration"]);
    const int pulses = std::max(1, static_cast<int>(p["pulses"]));
    const float length = p["length"];
    const float gap = p["gap"];
    for (int k = 0; k < pulses; ++k) {
        // With the defaults the pulses start at 0.005 s and 0.185 s.
        const long first = raw.indexOf(0.005f + k * (length + gap));
        const float f = p["tone"] * (1.0f + 0.003f * rng.bipolar());
        for (long i = 0; i < raw.indexOf(length); ++i) {
            const float t = static_cast<float>(i) / rate;
            const float square = std::sin(kTwoPi * f * t) >= 0.0f ? 1.0f : -1.0f;
            // The level rises over the first 4 ms and falls over the last 10 ms, which keeps the
            // pulse edges from clicking; 2 ms in, it is 0.5.
            const float env = std::min({1.0f, t / 0.004f, (length - t) / 0.01f});
            raw.add(first + i, square * std::max(env, 0.0f));
        }
    }
    ClipBuilder clip(rate, p["duration"]);
    // The cutoff follows the tone, 880 Hz for the default 110, so the same harmonics are softened
    // at any pitch.
    Biquad soften = Biquad::lowPass(static_cast<float>(rate), p["tone"] * 8.0f);
    for (std::size_t i = 0; i < raw.size(); ++i) clip.add(static_cast<long>(i), soften.process(raw.at(i)));
    return clip.finish(p["peak"]);
}

// A plastic push switch: press, then release a moment later.
PcmClip switchClick(const RecipeParams& p, SynthRandom& rng, int rate) {
    ClipBuilder clip(rate, p["duration"]);
    // With the default gap the press comes at 3 ms and the release at 48 ms, at 0.6 of the
    // strength.
    for (const auto& [start, weight] : {std::pair{0.003f, 1.0f}, std::pair{0.003f + p["gap"], 0.6f}}) {
        clip.addNoise(rng, start, 0.012f, 2500.0f, 9000.0f, weight, [](float t) { return std::exp(-t / 0.002f); });
        clip.addRing(start, p["body"] * rng.range(0.97f, 1.03f), kPlasticRatios, 0.012f, 0.6f * weight);
    }
    return clip.finish(p["peak"]);
}

} // namespace

// The keys a recipe reads through p are the ones listed with their defaults here, so a new
// parameter needs an entry in both places. A variant lists only what it changes.
void addInterfaceRecipes(RecipeCatalog& catalog) {
    catalog.add({"tick",
                 {{"duration", 0.08f}, {"lowCut", 2500.0f}, {"tone", 1800.0f}, {"toneDecay", 0.012f},
                  {"peak", 0.5f}},
                 {{"click", {}}, {"select", {{"tone", 2600.0f}, {"toneDecay", 0.008f}, {"peak", 0.3f}}}},
                 "click",
                 tick});
    catalog.add({"chime",
                 {{"duration", 1.6f}, {"root", 523.25f}, {"interval", 3.0f}, {"notes", 3.0f}, {"step", 0.12f},
                  {"decay", 0.45f}, {"peak", 0.6f}},
                 {},
                 "",
                 chime});
    catalog.add({"buzz",
                 {{"duration", 0.4f}, {"tone", 110.0f}, {"pulses", 2.0f}, {"length", 0.12f}, {"gap", 0.06f},
                  {"peak", 0.55f}},
                 {},
                 "",
                 buzz});
    catalog.add({"switchClick",
                 {{"duration", 0.12f}, {"gap", 0.045f}, {"body", 900.0f}, {"peak", 0.6f}},
                 {},
                 "",
                 switchClick});
}

} // namespace dusk
