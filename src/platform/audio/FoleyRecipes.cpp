// Footsteps, doors, drawers, handled objects: short filtered-noise bursts
// with struck bodies under them.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/audio/ClipBuilder.h"
#include "platform/audio/RecipeCatalog.h"
#include "platform/audio/Recipes.h"
#include "platform/audio/SineTable.h"

namespace dusk {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Partial ratios for addRing(), relative to the lowest partial. The spacing, together with the
// decay passed in, is what tells one material from another.
constexpr std::array<float, 4> kMetalRatios{1.0f, 2.32f, 4.25f, 6.63f};
constexpr std::array<float, 3> kWoodRatios{1.0f, 2.09f, 3.37f};
constexpr std::array<float, 4> kGlassRatios{1.0f, 2.61f, 4.47f, 7.13f};

// Sparse crackle: an envelope that jumps at random grains and decays
// between them, for snow, leaves and cloth.
class Grains {
public:
    // Both settings are turned into per-sample values, so the texture does not depend on the
    // sample rate. At 48 kHz, 450 grains a second is a chance of about 0.0094 per sample, and the
    // decay has a 3 ms time constant.
    Grains(std::uint32_t seed, float perSecond, int sampleRate)
        : rng_(seed), chance_(perSecond / sampleRate), decay_(std::exp(-1.0f / (0.003f * sampleRate))) {}
    // Call it once per output sample, in order, because each call advances the decay. A new grain
    // replaces the level instead of adding to it, so dense grains cannot pile up. The level is
    // zero until the first grain arrives.
    float next() {
        level_ *= decay_;
        if (rng_.uniform() < chance_) level_ = rng_.range(0.4f, 1.6f);
        return level_;
    }

private:
    // A generator of its own: next() runs inside noise envelopes, and drawing from the recipe's
    // generator there would mix with the draws addNoise() makes for the noise.
    SynthRandom rng_;
    float chance_;
    float decay_;
    float level_ = 0.0f;
};

// Plays the same layers twice, once for the heel and once for the toe, with the weight scaling the
// whole second strike. Surfaces differ only in their parameters; the code has no branch on a
// surface name, so a new one needs only a new variant.
PcmClip footstep(const RecipeParams& p, SynthRandom& rng, int rate) {
    ClipBuilder clip(rate, p["duration"]);
    const float heel = 0.004f + rng.uniform() * 0.004f;
    // With the default gap of 55 ms the toe follows the heel by about 47 to 63 ms.
    const float toe = heel + p["gap"] * rng.range(0.85f, 1.15f);
    for (const auto& [start, weight] : {std::pair{heel, 1.0f}, std::pair{toe, p["toeGain"]}}) {
        clip.addThump(start, p["thump"] * rng.range(0.92f, 1.08f), p["thumpDecay"], p["thumpGain"] * weight);
        Grains grains(rng.next(), 450.0f, rate);
        const float crunch = p["crunch"];
        const float decay = p["noiseDecay"];
        // Crunch lengthens the noise as well as breaking it up. For snow, 0.09 * 6 + 0.9 * 0.1 =
        // 0.63 s runs past the 0.42 s clip, and add() drops the excess.
        clip.addNoise(rng, start, decay * 6.0f + crunch * 0.1f, p["lowCut"], p["highCut"],
                      p["noiseGain"] * weight, [&](float t) {
                          const float body = std::exp(-t / (decay + crunch * 0.05f));
                          // At crunch 0 this is the plain decay. At 0.9 only a tenth of the level
                          // is steady and the grains carry the rest.
                          return body * ((1.0f - crunch) + crunch * grains.next());
                      });
        if (p["ring"] > 0.0f) {
            clip.addRing(start, p["ring"] * rng.range(0.97f, 1.03f), kMetalRatios, p["ringDecay"],
                         p["ringGain"] * weight);
        }
    }
    // Water: a few bubbles, sines that rise as they burst.
    const int bubbles = static_cast<int>(p["splash"] * 6.0f);
    // The count is truncated: splash 1 gives six bubbles, and anything below a sixth gives none.
    for (int b = 0; b < bubbles; ++b) {
        const long first = clip.indexOf(heel + rng.range(0.0f, 0.18f));
        const float f0 = rng.range(350.0f, 700.0f);
        const float length = rng.range(0.015f, 0.04f);
        float phase = 0.0f;
        for (long i = 0; i < clip.indexOf(length); ++i) {
            const float t = clip.timeOf(static_cast<std::size_t>(i));
            // Phase is in radians here, unlike the table oscillators. The pitch climbs to three
            // times f0 over the bubble's life, for instance from 350 to 1050 Hz.
            phase += kTwoPi * f0 * (1.0f + 2.0f * t / length) / rate;
            // The half-sine brings both ends of the bubble to zero, so it starts and stops without
            // a click.
            clip.add(first + i, 0.3f * std::sin(phase) * std::sin(std::numbers::pi_v<float> * t / length));
        }
    }
    return clip.finish(p["peak"]);
}

// Works in two passes: the buzz goes into a raw buffer, which is then read through the resonances
// into the clip. Only the clip is finished, so the raw level does not matter; finish() scales the
// result.
PcmClip creak(const RecipeParams& p, SynthRandom& rng, int rate) {
    const float duration = p["duration"];
    ClipBuilder raw(rate, duration);
    // A stick-slip sawtooth whose rate drifts slowly, like a hinge loaded
    // by a moving door; each cycle's period jitters by `roughness`.
    const float pitch = p["pitch"], sweep = p["sweep"], wobble = p["wobble"], roughness = p["roughness"];
    const float offset = rng.uniform();
    float phase = 0.0f;
    float swell = 0.0f;
    float jitter = 0.0f;
    float drift = 0.0f;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const float t = raw.timeOf(i);
        // A leaky sum of noise that forgets a thousandth of itself per sample, so the rate wanders
        // over roughly a thousand samples instead of trembling on each one.
        drift = 0.999f * drift + 0.02f * rng.bipolar();
        const float f = pitch * (1.0f + sweep * SineTable::at(wobble * t + offset) + 0.3f * drift);
        // The 20 Hz floor keeps the buzz running when sweep and drift together pull the pitch down
        // to zero or below.
        phase += std::max(f, 20.0f) * (1.0f + jitter) / rate;
        if (phase >= 1.0f) {
            phase -= 1.0f;
            // Renewed only at the wrap, so a whole cycle shares one period. That is the irregular
            // slip of the hinge.
            jitter = roughness * rng.bipolar();
        }
        // The table goes through half a turn over the clip, so the swell rises from zero and
        // returns to it. The exponent 0.6 broadens its top. It is refreshed every 32 samples to
        // spare the pow() call.
        if (i % 32 == 0) swell = std::pow(SineTable::at(0.5 * t / duration), 0.6f);
        raw.add(static_cast<long>(i), (2.0f * phase - 1.0f) * swell);
    }
    // Two wooden resonances colour the buzz into a creak.
    ClipBuilder clip(rate, duration);
    Biquad body1 = Biquad::bandPass(static_cast<float>(rate), p["body1"], p["q"]);
    Biquad body2 = Biquad::bandPass(static_cast<float>(rate), p["body2"], p["q"]);
    Biquad warm = Biquad::lowPass(static_cast<float>(rate), 500.0f);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const float x = raw.at(i);
        // The resonances are narrow at the default q of 9 and pass little else, so a trace of
        // low-passed buzz is mixed in to keep some low body.
        clip.add(static_cast<long>(i), body1.process(x) + 0.7f * body2.process(x) + 0.05f * warm.process(x));
    }
    return clip.finish(p["peak"]);
}

// Thump, wood ring and noise all start at 4 ms and fuse into one hit. The glide of 0.8 starts the
// default 65 Hz thump at 117 Hz. Its 0.63 s of decay fits inside the 0.8 s clip; a longer
// thumpDecay needs a longer duration.
PcmClip doorShut(const RecipeParams& p, SynthRandom& rng, int rate) {
    ClipBuilder clip(rate, p["duration"]);
    clip.addThump(0.004f, p["thump"], p["thumpDecay"], 1.0f, 0.8f);
    clip.addRing(0.004f, p["body"] * rng.range(0.95f, 1.05f), kWoodRatios, p["bodyDecay"], 0.5f);
    clip.addNoise(rng, 0.004f, 0.06f, 120.0f, 2500.0f, 0.6f, [](float t) { return std::exp(-t / 0.012f); });
    // The latch snapping into its plate, a moment after the slab lands.
    const float latch = 0.004f + p["latchDelay"];
    // The latch value scales both the click and its ring, so 0 silences the latch and leaves only
    // the slab.
    clip.addNoise(rng, latch, 0.02f, 2500.0f, 9000.0f, p["latch"], [](float t) { return std::exp(-t / 0.003f); });
    clip.addRing(latch, 2300.0f * rng.range(0.95f, 1.05f), kMetalRatios, 0.025f, p["latch"] * 0.6f);
    return clip.finish(p["peak"]);
}

PcmClip lockedRattle(const RecipeParams& p, SynthRandom& rng, int rate) {
    ClipBuilder clip(rate, p["duration"]);
    // Truncated, but never below one, so the clip always holds at least one knock.
    const int count = std::max(1, static_cast<int>(p["count"]));
    for (int k = 0; k < count; ++k) {
        // The jitter grows with k: the first knock stays at 10 ms, while with the default spacing
        // the third falls between 154 and 226 ms.
        const float t = 0.01f + k * p["spacing"] * rng.range(0.8f, 1.2f);
        // One gain for all three layers makes a knock harder or softer as a whole.
        const float g = rng.range(0.7f, 1.0f);
        clip.addThump(t, p["thump"] * rng.range(0.9f, 1.1f), 0.02f, 0.6f * g);
        clip.addNoise(rng, t, 0.015f, 2000.0f, 8000.0f, 0.5f * g, [](float s) { return std::exp(-s / 0.004f); });
        clip.addRing(t, p["ring"] * rng.range(0.96f, 1.04f), kMetalRatios, 0.035f, 0.5f * g);
    }
    return clip.finish(p["peak"]);
}

// A slide followed by a stop, both placed by the slide length, so the variants can change the
// speed without moving the knock separately.
PcmClip drawer(const RecipeParams& p, SynthRandom& rng, int rate) {
    ClipBuilder clip(rate, p["duration"]);
    const float slide = p["slide"];
    Grains grains(rng.next(), p["grain"], rate);
    clip.addNoise(rng, 0.01f, slide, p["lowCut"], p["highCut"], 0.5f, [&](float t) {
        const float shape = std::sin(std::numbers::pi_v<float> * std::min(t / slide, 1.0f));
        // The constant 0.5 keeps a steady scrape under the grains, which would otherwise leave
        // gaps between them.
        return shape * (0.5f + 0.8f * grains.next());
    });
    // The slide's half-sine reaches zero just as the stop knocks: at 0.39 s when opening and 0.27
    // s when closing.
    const float stop = 0.01f + slide;
    clip.addThump(stop, p["thump"], 0.03f, p["stopGain"]);
    clip.addRing(stop, 2.4f * p["thump"], kWoodRatios, 0.03f, 0.3f * p["stopGain"]);
    return clip.finish(p["peak"]);
}

PcmClip impact(const RecipeParams& p, SynthRandom& rng, int rate) {
    ClipBuilder clip(rate, p["duration"]);
    clip.addThump(0.003f, p["thump"] * rng.range(0.93f, 1.07f), p["thumpDecay"], p["thumpGain"]);
    const float decay = p["noiseDecay"];
    clip.addNoise(rng, 0.003f, decay * 6.0f, p["lowCut"], p["highCut"], p["noiseGain"],
                  [decay](float t) { return std::exp(-t / decay); });
    // A ring of 0 leaves the layer out, as the soft variant does.
    if (p["ring"] > 0.0f) {
        // The partials are chosen by the ring parameter, not by the variant name. Glass at 2100 Hz
        // is above the limit; metal at 780 Hz and wood at 380 Hz both take the metal table. Moving
        // a ring across 1500 Hz therefore changes the material heard.
        const bool glass = p["ring"] > 1500.0f;
        clip.addRing(0.003f, p["ring"] * rng.range(0.95f, 1.05f),
                     glass ? std::span<const float>(kGlassRatios) : std::span<const float>(kMetalRatios),
                     p["ringDecay"], p["ringGain"]);
    }
    // A small bounce after the first hit.
    const float bounce = 0.003f + rng.range(0.07f, 0.11f);
    // The bounce comes 73 to 113 ms into the clip, a little higher and shorter than the hit. With
    // bounce at 0 the thump is still added, but at zero gain.
    clip.addThump(bounce, p["thump"] * 1.1f, p["thumpDecay"] * 0.7f, p["thumpGain"] * p["bounce"]);
    return clip.finish(p["peak"]);
}

// A hand closing on an object: a short rising swish and a soft tap.
PcmClip grab(const RecipeParams& p, SynthRandom& rng, int rate) {
    const float duration = p["duration"];
    // The extra 50 ms lets the tap, which starts at 80% of the swish, ring on after the swish has
    // ended.
    ClipBuilder clip(rate, duration + 0.05f);
    const float lo = p["from"], hi = p["to"];
    Biquad band = Biquad::bandPass(static_cast<float>(rate), lo, 1.2f);
    for (std::size_t i = 0; i < static_cast<std::size_t>(clip.indexOf(duration)); ++i) {
        const float t = clip.timeOf(i) / duration;
        // The sweep is geometric, so 600 to 2400 Hz passes 1200 Hz at the midpoint, one octave on
        // each side.
        if (i % 32 == 0) band.retune(Biquad::bandPass(static_cast<float>(rate), lo * std::pow(hi / lo, t), 1.2f));
        const float env = std::sin(std::numbers::pi_v<float> * t) * std::sin(std::numbers::pi_v<float> * t);
        clip.add(static_cast<long>(i), band.process(rng.bipolar() * env));
    }
    clip.addThump(duration * 0.8f, p["tap"], 0.015f, 0.4f);
    return clip.finish(p["peak"]);
}

PcmClip keys(const RecipeParams& p, SynthRandom& rng, int rate) {
    ClipBuilder clip(rate, p["duration"]);
    const int hits = std::max(1, static_cast<int>(p["hits"]));
    for (int k = 0; k < hits; ++k) {
        // Hits fall at random within the spread and may overlap or come out of order, which suits
        // a bunch of keys better than even spacing.
        const float t = 0.005f + rng.uniform() * p["spread"];
        const float g = rng.range(0.4f, 1.0f);
        // The ring spans 0.8 to 1.3 times its setting, 2080 to 3380 Hz by default. The top partial
        // can then reach 22409 Hz, and at 48 kHz addRing() leaves out anything from 21600 Hz up.
        clip.addRing(t, p["ring"] * rng.range(0.8f, 1.3f), kMetalRatios, p["ringDecay"], g);
        clip.addNoise(rng, t, 0.01f, 4000.0f, 0.0f, 0.3f * g, [](float s) { return std::exp(-s / 0.002f); });
    }
    return clip.finish(p["peak"]);
}

PcmClip rustle(const RecipeParams& p, SynthRandom& rng, int rate) {
    const float duration = p["duration"];
    ClipBuilder clip(rate, duration);
    Grains grains(rng.next(), p["grain"], rate);
    // The noise ends at 90% of the clip to leave room for the 50 ms filter tail addNoise()
    // appends; the default 0.6 s leaves 60 ms. A much shorter duration would cut into that tail.
    clip.addNoise(rng, 0.0f, duration * 0.9f, p["lowCut"], p["highCut"], 1.0f, [&](float t) {
        const float shape = std::sin(std::numbers::pi_v<float> * std::min(t / (duration * 0.9f), 1.0f));
        return shape * (0.3f + grains.next());
    });
    return clip.finish(p["peak"]);
}

PcmClip shatter(const RecipeParams& p, SynthRandom& rng, int rate) {
    ClipBuilder clip(rate, p["duration"]);
    clip.addNoise(rng, 0.003f, 0.12f, 1500.0f, 12000.0f, 1.0f, [](float t) { return std::exp(-t / 0.03f); });
    clip.addThump(0.003f, 140.0f, 0.03f, 0.5f);
    const int shards = std::max(1, static_cast<int>(p["shards"]));
    for (int k = 0; k < shards; ++k) {
        // Shards fall over a spread that thins out with time.
        const float u = rng.uniform();
        // Squaring u crowds the shards towards the start: half of them land in the first quarter
        // of the spread, within 150 ms of the earliest by default.
        const float t = 0.01f + u * u * p["spread"];
        // The gain falls with the same u, so the last shards have 40% of the level of the first.
        // By default the latest starts at 0.61 s and rings for up to 0.49 s, which ends inside the
        // 1.2 s clip.
        clip.addRing(t, rng.range(p["lowest"], p["highest"]), kGlassRatios, rng.range(0.02f, 0.07f),
                     rng.range(0.1f, 0.45f) * (1.0f - 0.6f * u));
    }
    return clip.finish(p["peak"]);
}

} // namespace

// Each recipe is registered with a default for every key its function reads. Variants name only
// the values that differ from those defaults, so changing a default also shifts the variants that
// do not override it.
void addFoleyRecipes(RecipeCatalog& catalog) {
    // Stone is the unchanged set. The surfaces with long noise or a long ring also raise the
    // duration, since what runs past the end is dropped and the last 2 ms are faded out.
    catalog.add({"footstep",
                 {{"duration", 0.32f}, {"gap", 0.055f}, {"toeGain", 0.6f}, {"thump", 70.0f},
                  {"thumpGain", 0.6f}, {"thumpDecay", 0.02f}, {"lowCut", 700.0f}, {"highCut", 7000.0f},
                  {"noiseGain", 0.7f}, {"noiseDecay", 0.012f}, {"crunch", 0.0f}, {"ring", 0.0f},
                  {"ringGain", 0.0f}, {"ringDecay", 0.1f}, {"splash", 0.0f}, {"peak", 0.8f}},
                 {{"stone", {}},
                  {"wood", {{"thump", 95.0f}, {"thumpGain", 0.9f}, {"thumpDecay", 0.035f}, {"lowCut", 150.0f},
                            {"highCut", 2600.0f}, {"noiseGain", 0.5f}, {"noiseDecay", 0.025f}, {"ring", 210.0f},
                            {"ringGain", 0.2f}, {"ringDecay", 0.03f}, {"gap", 0.065f}}},
                  {"carpet", {{"thump", 55.0f}, {"thumpGain", 1.0f}, {"thumpDecay", 0.04f}, {"lowCut", 80.0f},
                              {"highCut", 900.0f}, {"noiseGain", 0.35f}, {"noiseDecay", 0.045f}, {"gap", 0.07f}}},
                  {"snow", {{"thump", 50.0f}, {"thumpGain", 0.4f}, {"thumpDecay", 0.03f}, {"lowCut", 900.0f},
                            {"highCut", 7500.0f}, {"noiseGain", 1.0f}, {"noiseDecay", 0.09f}, {"crunch", 0.9f},
                            {"gap", 0.08f}, {"duration", 0.42f}}},
                  {"grass", {{"thump", 50.0f}, {"thumpGain", 0.35f}, {"thumpDecay", 0.03f}, {"lowCut", 1500.0f},
                             {"highCut", 9000.0f}, {"noiseGain", 0.8f}, {"noiseDecay", 0.07f}, {"crunch", 0.6f},
                             {"duration", 0.38f}}},
                  {"metal", {{"thump", 110.0f}, {"thumpGain", 0.5f}, {"lowCut", 1500.0f}, {"highCut", 9000.0f},
                             {"noiseGain", 0.5f}, {"noiseDecay", 0.01f}, {"ring", 420.0f}, {"ringGain", 0.6f},
                             {"ringDecay", 0.18f}, {"duration", 0.6f}}},
                  {"water", {{"thump", 45.0f}, {"thumpGain", 0.3f}, {"lowCut", 250.0f}, {"highCut", 3500.0f},
                             {"noiseGain", 0.8f}, {"noiseDecay", 0.1f}, {"splash", 1.0f}, {"duration", 0.5f}}}},
                 "stone",
                 footstep});
    catalog.add({"creak",
                 {{"duration", 1.2f}, {"pitch", 130.0f}, {"sweep", 0.35f}, {"wobble", 1.3f}, {"body1", 750.0f},
                  {"body2", 1650.0f}, {"q", 9.0f}, {"roughness", 0.25f}, {"peak", 0.7f}},
                 {},
                 "",
                 creak});
    catalog.add({"doorShut",
                 {{"duration", 0.8f}, {"thump", 65.0f}, {"thumpDecay", 0.09f}, {"body", 180.0f},
                  {"bodyDecay", 0.08f}, {"latch", 0.5f}, {"latchDelay", 0.03f}, {"peak", 0.9f}},
                 {},
                 "",
                 doorShut});
    catalog.add({"lockedRattle",
                 {{"duration", 0.6f}, {"count", 3.0f}, {"spacing", 0.09f}, {"thump", 110.0f}, {"ring", 1250.0f},
                  {"peak", 0.8f}},
                 {},
                 "",
                 lockedRattle});
    catalog.add({"drawer",
                 {{"duration", 0.6f}, {"slide", 0.38f}, {"lowCut", 300.0f}, {"highCut", 1800.0f},
                  {"grain", 60.0f}, {"thump", 120.0f}, {"stopGain", 0.4f}, {"peak", 0.7f}},
                 {{"open", {}}, {"close", {{"slide", 0.26f}, {"stopGain", 1.0f}}}},
                 "open",
                 drawer});
    catalog.add({"impact",
                 {{"duration", 0.5f}, {"thump", 140.0f}, {"thumpGain", 0.8f}, {"thumpDecay", 0.03f},
                  {"lowCut", 200.0f}, {"highCut", 4000.0f}, {"noiseGain", 0.5f}, {"noiseDecay", 0.01f},
                  {"ring", 380.0f}, {"ringGain", 0.35f}, {"ringDecay", 0.05f}, {"bounce", 0.3f}, {"peak", 0.85f}},
                 {{"wood", {}},
                  {"metal", {{"thump", 150.0f}, {"thumpGain", 0.4f}, {"ring", 780.0f}, {"ringGain", 1.0f},
                             {"ringDecay", 0.25f}, {"highCut", 8000.0f}, {"duration", 0.9f}}},
                  {"glass", {{"thump", 200.0f}, {"thumpGain", 0.2f}, {"ring", 2100.0f}, {"ringGain", 0.8f},
                             {"ringDecay", 0.12f}, {"lowCut", 3000.0f}, {"highCut", 12000.0f}}},
                  {"soft", {{"thump", 80.0f}, {"thumpDecay", 0.05f}, {"lowCut", 100.0f}, {"highCut", 1200.0f},
                            {"ring", 0.0f}, {"bounce", 0.0f}}}},
                 "wood",
                 impact});
    catalog.add({"grab",
                 {{"duration", 0.22f}, {"from", 600.0f}, {"to", 2400.0f}, {"tap", 180.0f}, {"peak", 0.6f}},
                 {},
                 "",
                 grab});
    catalog.add({"keys",
                 {{"duration", 0.6f}, {"hits", 5.0f}, {"spread", 0.25f}, {"ring", 2600.0f}, {"ringDecay", 0.06f},
                  {"peak", 0.6f}},
                 {},
                 "",
                 keys});
    catalog.add({"rustle",
                 {{"duration", 0.6f}, {"lowCut", 800.0f}, {"highCut", 4500.0f}, {"grain", 35.0f}, {"peak", 0.5f}},
                 {},
                 "",
                 rustle});
    catalog.add({"shatter",
                 {{"duration", 1.2f}, {"shards", 40.0f}, {"spread", 0.6f}, {"lowest", 1800.0f},
                  {"highest", 6000.0f}, {"peak", 0.85f}},
                 {},
                 "",
                 shatter});
}

} // namespace dusk
