// The creature: a formant-filtered growl, an FM screech, ragged breath,
// padded steps with claws, the tongue, its leaps, the blow that kills,
// and the orchestral sting of a scare.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>

#include "platform/audio/ClipBuilder.h"
#include "platform/audio/RecipeCatalog.h"
#include "platform/audio/Recipes.h"
#include "platform/audio/SineTable.h"

namespace dusk {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Partial ratios for addRing(). Above the first they are not whole numbers, so the result sounds
// struck rather than sung.
constexpr std::array<float, 3> kBoneRatios{1.0f, 2.09f, 3.37f};
constexpr std::array<float, 2> kClawRatios{1.0f, 2.4f};

// A throat: a jittery sawtooth with a subharmonic flutter (vocal fry)
// through three formant resonances.
void addVoice(ClipBuilder& clip, SynthRandom& rng, float start, float length, float f0, float rough,
              float envelopeAttack) {
    const float rate = static_cast<float>(clip.rate());
    // The resonances stay at fixed frequencies while f0 moves, which makes the buzz sound like a
    // throat and not a bare oscillator.
    Biquad f1 = Biquad::bandPass(rate, 380.0f, 4.0f);
    Biquad f2 = Biquad::bandPass(rate, 950.0f, 5.0f);
    Biquad f3 = Biquad::bandPass(rate, 2400.0f, 6.0f);
    Biquad flutter = Biquad::lowPass(rate, 30.0f);
    const long first = clip.indexOf(start);
    double phase = 0.0;
    float jitter = 0.0f;
    for (long i = 0; i < clip.indexOf(length); ++i) {
        const float t = static_cast<float>(i) / rate;
        // Two movements add up: a 3.3 Hz wobble of 4% and a slow arch that lifts the pitch by 8%
        // in the middle. With f0 at 70 Hz the arch alone peaks at 75.6 Hz.
        const float vibrato = 1.0f + 0.04f * SineTable::at(3.3 * t) + 0.08f * std::sin(kPi * t / length);
        phase += f0 * vibrato * (1.0f + jitter) / rate;
        if (phase >= 1.0) {
            phase -= 1.0;
            // Drawn only when the phase wraps, so one cycle keeps one period and the next differs.
            // Drawing it per sample would give hiss instead of roughness.
            jitter = rough * 0.3f * rng.bipolar();
        }
        const float saw = 2.0f * static_cast<float>(phase) - 1.0f;
        // Only slow changes survive the 30 Hz low-pass, so the noise becomes a swaying loudness.
        // Most of its energy is lost there, hence the factor of 6.
        const float fry = 1.0f + rough * 6.0f * flutter.process(rng.bipolar());
        const float x = saw * fry;
        // The square root holds the level up and drops it late: three quarters of the way through
        // it is still 0.5. max() keeps a negative base out of pow().
        const float env = std::min(1.0f, t / envelopeAttack) * std::pow(std::max(0.0f, 1.0f - t / length), 0.5f);
        const float voice = f1.process(x) + 0.8f * f2.process(x) + 0.35f * f3.process(x);
        clip.add(first + i, env * (voice + 0.05f * rng.bipolar()));
    }
}

PcmClip growl(const RecipeParams& p, SynthRandom& rng, int rate) {
    ClipBuilder clip(rate, p["duration"]);
    // The voice covers 97% of the clip, 1.746 s of the default 1.8 s, so its own envelope has
    // closed before the edge fade begins.
    addVoice(clip, rng, 0.0f, p["duration"] * 0.97f, p["pitch"] * rng.range(0.95f, 1.05f), p["roughness"],
             p["attack"]);
    return clip.finish(p["peak"]);
}

// One sine shifts the phase of another that runs at the carrier pitch. Both follow the same bend,
// so the partials keep their spacing relative to the pitch as it moves. A ratio off the whole
// numbers, such as 1.47, makes them inharmonic and harsh. High noise on top adds the air.
PcmClip screech(const RecipeParams& p, SynthRandom& rng, int rate) {
    const float duration = p["duration"];
    ClipBuilder clip(rate, duration);
    const float carrier = p["pitch"] * rng.range(0.96f, 1.04f);
    const float rise = p["rise"], ratio = p["ratio"], depth = p["index"];
    double cPhase = 0.0, mPhase = 0.0;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const float t = clip.timeOf(i);
        const float u = t / duration;
        // Rises then sags as the breath runs out.
        const float bend = 1.0f + rise * std::sin(kPi * std::min(u * 1.4f, 1.0f));
        // The bend peaks at u = 0.36 and is gone by u = 0.71, where the clamp holds it. Before the
        // random detune, the default 1900 Hz climbs to 2565 Hz and comes back.
        const float f = carrier * bend;
        mPhase += f * ratio / rate;
        // The depth pulses seven times a second between 0.2 and 1.0 of its setting, so the default
        // 3 moves between 0.6 and 3.0.
        const float index = depth * (0.6f + 0.4f * SineTable::at(7.0 * t));
        cPhase += f / rate;
        // Full level up to the halfway point, then down to exp(-1.5), about 0.22, at the end; the
        // edge fade in finish() closes the rest.
        const float env = std::min(1.0f, t / 0.03f) * std::exp(-3.0f * std::max(0.0f, u - 0.5f));
        // The index is in radians while the table takes its phase in cycles, hence the division by
        // 2 pi.
        clip.add(static_cast<long>(i), env * SineTable::at(cPhase + index * SineTable::at(mPhase) / (2.0 * kPi)));
    }
    clip.addNoise(rng, 0.0f, duration * 0.9f, 3000.0f, 8000.0f, 0.25f,
                  [duration](float t) { return std::sin(kPi * std::min(t / (duration * 0.9f), 1.0f)); });
    return clip.finish(p["peak"]);
}

PcmClip breath(const RecipeParams& p, SynthRandom& rng, int rate) {
    const float in = p["inhale"], pause = p["pause"], out = p["exhale"];
    ClipBuilder clip(rate, in + pause + out + 0.1f);
    const float fr = static_cast<float>(rate);
    // Air through a throat: noise in a band that opens on the way in and
    // closes on the way out.
    for (const auto& [start, length, from, to, gain] :
         {std::tuple{0.0f, in, 500.0f, 1100.0f, 0.7f}, std::tuple{in + pause, out, 1000.0f, 450.0f, 1.0f}}) {
        Biquad band = Biquad::bandPass(fr, from, 1.5f);
        const long first = clip.indexOf(start);
        for (long i = 0; i < clip.indexOf(length); ++i) {
            const float u = static_cast<float>(i) / fr / length;
            // The sweep is geometric, so it moves evenly in pitch: halfway through, 500 to 1100 Hz
            // stands at about 742 Hz. Retuning every 32 samples saves the trigonometry on the
            // others.
            if (i % 32 == 0) band.retune(Biquad::bandPass(fr, from * std::pow(to / from, u), 1.5f));
            // i stops short of the rounded length, so u stays below 1 and the square root never
            // sees a negative sine.
            const float env = std::sin(kPi * u) * std::sqrt(std::sin(kPi * u));
            clip.add(first + i, gain * band.process(rng.bipolar() * env));
        }
    }
    if (p["rasp"] > 0.0f) {
        // addVoice() has no gain of its own, so the rasp is built in a second buffer of equal
        // length and scaled while it is copied. It starts with the exhale, leaving the inhale free
        // of it.
        ClipBuilder rasp(rate, in + pause + out + 0.1f);
        addVoice(rasp, rng, in + pause, out, 55.0f, 0.8f, 0.2f);
        for (std::size_t i = 0; i < rasp.size(); ++i) clip.add(static_cast<long>(i), p["rasp"] * rasp.at(i));
    }
    return clip.finish(p["peak"]);
}

PcmClip clawStep(const RecipeParams& p, SynthRandom& rng, int rate) {
    ClipBuilder clip(rate, p["duration"]);
    clip.addThump(0.005f, p["thump"] * rng.range(0.9f, 1.1f), 0.06f, 1.0f, 0.3f);
    clip.addNoise(rng, 0.005f, 0.08f, 100.0f, 900.0f, 0.4f, [](float t) { return std::exp(-t / 0.02f); });
    // The fraction is dropped, and zero or less gives a step without claws.
    const int claws = std::max(0, static_cast<int>(p["claws"]));
    for (int k = 0; k < claws; ++k) {
        // Click and ring share t, so each claw is heard as one contact, between 10 and 60 ms with
        // the default spread.
        const float t = 0.01f + rng.uniform() * p["spread"];
        clip.addNoise(rng, t, 0.01f, 3000.0f, 0.0f, 0.5f, [](float s) { return std::exp(-s / 0.0015f); });
        clip.addRing(t, rng.range(2500.0f, 3800.0f), kClawRatios, 0.01f, 0.25f);
    }
    return clip.finish(p["peak"]);
}

// Wet smacks: resonant pops whose pitch jumps up as the seal breaks.
PcmClip tongue(const RecipeParams& p, SynthRandom& rng, int rate) {
    ClipBuilder clip(rate, p["duration"]);
    const float fr = static_cast<float>(rate);
    const int pops = std::max(1, static_cast<int>(p["pops"]));
    for (int k = 0; k < pops; ++k) {
        // The random factor is multiplied by k, so the first pop stays at 10 ms and later ones
        // stray further. With the default spacing the fourth lands between 157 and 283 ms.
        const long first = clip.indexOf(0.01f + k * p["spacing"] * rng.range(0.7f, 1.3f));
        const float from = rng.range(250.0f, 400.0f), to = rng.range(1200.0f, 1800.0f);
        Biquad band = Biquad::bandPass(fr, from, 8.0f);
        const float length = 0.03f;
        for (long i = 0; i < clip.indexOf(length * 3.0f); ++i) {
            const float t = static_cast<float>(i) / fr;
            if (i % 16 == 0) band.retune(Biquad::bandPass(fr, from * std::pow(to / from, std::min(t / length, 1.0f)), 8.0f));
            // Only 4 ms of noise excites the filter. The rest of the pop is its narrow band
            // ringing while retune() glides it upwards during the first 30 ms.
            const float x = i < clip.indexOf(0.004f) ? rng.bipolar() : 0.0f;
            clip.add(first + i, 4.0f * band.process(x));
        }
    }
    const float slurp = p["duration"] * 0.8f;
    clip.addNoise(rng, 0.0f, slurp, 300.0f, 1500.0f, 0.15f,
                  [slurp](float t) { return std::sin(kPi * std::min(t / slurp, 1.0f)); });
    return clip.finish(p["peak"]);
}

// The air time sets the whole timeline: the whoosh fills it, and the thump and scratches begin
// where it ends. The extra 0.6 s holds the landing, whose thump is rendered for 0.35 s.
PcmClip leap(const RecipeParams& p, SynthRandom& rng, int rate) {
    const float air = p["air"];
    ClipBuilder clip(rate, air + 0.6f);
    const float fr = static_cast<float>(rate);
    Biquad band = Biquad::bandPass(fr, 400.0f, 1.0f);
    for (long i = 0; i < clip.indexOf(air); ++i) {
        const float u = static_cast<float>(i) / fr / air;
        if (i % 32 == 0) band.retune(Biquad::bandPass(fr, 400.0f + 1200.0f * std::sin(kPi * u), 1.0f));
        clip.add(i, 0.8f * band.process(rng.bipolar() * std::sin(kPi * u)));
    }
    clip.addThump(air, p["land"], 0.05f, p["landGain"]);
    for (int k = 0; k < 4; ++k) {
        const float t = air + rng.uniform() * 0.08f;
        clip.addNoise(rng, t, 0.03f, 2500.0f, 9000.0f, p["scratch"], [](float s) { return std::exp(-s / 0.006f); });
    }
    return clip.finish(p["peak"]);
}

PcmClip blow(const RecipeParams& p, SynthRandom& rng, int rate) {
    ClipBuilder clip(rate, p["duration"]);
    // A glide of 1.0 starts the thump an octave up, at 96 Hz for the default 48.
    clip.addThump(0.003f, p["thump"], 0.12f, 1.0f, 1.0f);
    clip.addNoise(rng, 0.003f, 0.15f, 300.0f, 5000.0f, 0.8f, [](float t) { return std::exp(-t / 0.02f); });
    clip.addRing(0.003f, 260.0f * rng.range(0.95f, 1.05f), kBoneRatios, 0.06f, 0.5f);
    // Something giving way just after the hit.
    for (int k = 0; k < 6; ++k) {
        const float t = 0.02f + rng.uniform() * 0.08f;
        clip.addNoise(rng, t, 0.01f, 1500.0f, 7000.0f, p["crack"], [](float s) { return std::exp(-s / 0.002f); });
    }
    return clip.finish(p["peak"]);
}

// A scare: a noise swell rushing into a dissonant string cluster that
// darkens as it rings, with a sub boom under the hit.
PcmClip sting(const RecipeParams& p, SynthRandom& rng, int rate) {
    const float duration = p["duration"];
    const float hit = p["swell"];
    ClipBuilder clip(rate, duration);
    const float fr = static_cast<float>(rate);
    // The cube holds the swell back until late: halfway to the hit it is only at an eighth of its
    // level.
    clip.addNoise(rng, 0.0f, hit, 400.0f, 6000.0f, 0.6f, [hit](float t) { return std::pow(t / hit, 3.0f); });

    constexpr std::array<float, 6> cluster{110.0f, 116.54f, 155.56f, 233.08f, 466.16f, 493.88f};
    // The strings get their own buffer so that the darkening filter acts on their sum and not on
    // the swell already in the clip.
    ClipBuilder strings(rate, duration);
    for (const float f : cluster) {
        // Three slightly detuned saws per note beat against each other. Random starting phases
        // keep the 18 oscillators from lining up at the hit.
        for (const float detune : {-0.004f, 0.0f, 0.005f}) {
            const float freq = f * (1.0f + detune) * p["pitch"];
            double phase = rng.uniform();
            for (long i = strings.indexOf(hit); i < static_cast<long>(strings.size()); ++i) {
                phase += freq / fr;
                phase -= std::floor(phase);
                strings.add(i, 2.0f * static_cast<float>(phase) - 1.0f);
            }
        }
    }
    Biquad dark = Biquad::lowPass(fr, 6000.0f, 1.2f);
    const float ring = p["ring"];
    for (std::size_t i = 0; i < strings.size(); ++i) {
        const float t = clip.timeOf(i) - hit;
        if (t < 0.0f) continue;
        // The cutoff starts near 6000 Hz, is at about 2650 Hz after half a second and settles
        // towards 700 Hz.
        if (i % 64 == 0) dark.retune(Biquad::lowPass(fr, 700.0f + 5300.0f * std::exp(-t / 0.5f), 1.2f));
        const float env = std::min(1.0f, t / 0.004f) * std::exp(-t / ring);
        clip.add(static_cast<long>(i), 0.12f * env * dark.process(strings.at(i)));
    }
    // Rendered for seven time constants, 2.45 s, the boom that starts at 0.35 s just fills the
    // default 2.8 s. A shorter duration cuts its tail.
    clip.addThump(hit, 40.0f, 0.35f, 1.0f, 0.6f);
    return clip.finish(p["peak"]);
}

} // namespace

// An entry holds the name, the default parameters, the variants with the values they change, the
// name of the unchanged variant (empty when there are none) and the function. Every key a function
// reads through p has a default in its entry, so add both together.
void addCreatureRecipes(RecipeCatalog& catalog) {
    catalog.add({"growl",
                 {{"duration", 1.8f}, {"pitch", 70.0f}, {"roughness", 0.5f}, {"attack", 0.3f}, {"peak", 0.85f}},
                 {},
                 "",
                 growl});
    catalog.add({"screech",
                 {{"duration", 1.0f}, {"pitch", 1900.0f}, {"rise", 0.35f}, {"ratio", 1.47f}, {"index", 3.0f},
                  {"peak", 0.75f}},
                 {},
                 "",
                 screech});
    catalog.add({"breath",
                 {{"inhale", 1.0f}, {"pause", 0.3f}, {"exhale", 1.2f}, {"rasp", 0.3f}, {"peak", 0.5f}},
                 {},
                 "",
                 breath});
    catalog.add({"clawStep",
                 {{"duration", 0.35f}, {"thump", 48.0f}, {"claws", 3.0f}, {"spread", 0.05f}, {"peak", 0.8f}},
                 {},
                 "",
                 clawStep});
    catalog.add({"tongue",
                 {{"duration", 0.6f}, {"pops", 4.0f}, {"spacing", 0.07f}, {"peak", 0.7f}},
                 {},
                 "",
                 tongue});
    // The ceiling landing trades weight for claws: a higher thump at half the gain and more than
    // twice the scratch.
    catalog.add({"leap",
                 {{"air", 0.35f}, {"land", 60.0f}, {"landGain", 1.0f}, {"scratch", 0.3f}, {"peak", 0.8f}},
                 {{"floor", {}}, {"ceiling", {{"land", 90.0f}, {"landGain", 0.5f}, {"scratch", 0.7f}}}},
                 "floor",
                 leap});
    catalog.add({"blow",
                 {{"duration", 0.7f}, {"thump", 48.0f}, {"crack", 0.4f}, {"peak", 0.95f}},
                 {},
                 "",
                 blow});
    catalog.add({"sting",
                 {{"duration", 2.8f}, {"swell", 0.35f}, {"ring", 0.9f}, {"pitch", 1.0f}, {"peak", 0.9f}},
                 {},
                 "",
                 sting});
}

} // namespace dusk
