// The shotgun: a blast with a boom and a room tail, and the pump's clacks.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/ClipBuilder.h"
#include "platform/audio/RecipeCatalog.h"
#include "platform/audio/Recipes.h"

namespace dusk {

namespace {

// Multiples of the base frequency that addRing gets in pump; none after the first is a whole
// number, so the partials are inharmonic, as in struck metal.
constexpr std::array<float, 4> kSteelRatios{1.0f, 2.32f, 4.25f, 6.63f};

PcmClip gunshot(const RecipeParams& p, SynthRandom& rng, int rate) {
    ClipBuilder clip(rate, p["duration"]);
    // The envelope falls to 37% after 0.012 and to about 0.1% by 0.08.
    clip.addNoise(rng, 0.002f, 0.08f, 80.0f, 9000.0f, 1.0f, [](float t) { return std::exp(-t / 0.012f); });
    clip.addThump(0.002f, p["boom"], p["boomDecay"], 1.2f, 1.5f);
    // The room answering: darker noise dying away.
    const float tail = p["tail"];
    // Five decay constants leave e^-5, about 0.7%, so the end is inaudible: a tail of 0.18 gives
    // 0.9. The min() ramp brings the noise in over 0.02 instead of abruptly.
    clip.addNoise(rng, 0.01f, tail * 5.0f, 60.0f, 1800.0f, 0.35f, [tail](float t) {
        return std::min(1.0f, t / 0.02f) * std::exp(-t / tail);
    });
    return clip.finish(p["peak"]);
}

// Slide back, slide forward: two metal clacks with a scrape between.
PcmClip pump(const RecipeParams& p, SynthRandom& rng, int rate) {
    ClipBuilder clip(rate, p["duration"]);
    const float back = 0.02f;
    // With the default gap of 0.22 the clacks fall at 0.02 and 0.24, inside the 0.6 duration.
    const float forward = back + p["gap"];
    clip.addNoise(rng, back, p["gap"], 1200.0f, 5000.0f, 0.25f, [](float t) { return std::exp(-t / 0.05f); });
    for (const float t : {back, forward}) {
        clip.addNoise(rng, t, 0.02f, 2000.0f, 10000.0f, 0.8f, [](float s) { return std::exp(-s / 0.003f); });
        // Drawn anew on each pass, so the two clacks differ slightly in pitch: a ring of 1700
        // lands between 1615 and 1785.
        clip.addRing(t, p["ring"] * rng.range(0.95f, 1.05f), kSteelRatios, 0.04f, 0.6f);
        clip.addThump(t, 160.0f, 0.015f, 0.4f);
    }
    return clip.finish(p["peak"]);
}

} // namespace

// The keys listed for a recipe must match those its function reads through p, so rename them in
// both places.
void addWeaponRecipes(RecipeCatalog& catalog) {
    catalog.add({"gunshot",
                 {{"duration", 1.4f}, {"boom", 55.0f}, {"boomDecay", 0.09f}, {"tail", 0.18f}, {"peak", 0.95f}},
                 {},
                 "",
                 gunshot});
    catalog.add({"pump",
                 {{"duration", 0.6f}, {"gap", 0.22f}, {"ring", 1700.0f}, {"peak", 0.8f}},
                 {},
                 "",
                 pump});
}

} // namespace dusk
