/*
 * Renders recipes straight from the standard catalog and checks the samples, with no backend or
 * sound file involved. The tests walk the catalog by name, so a newly added kind or preset is
 * covered without editing them. Others pin down what callers rely on: equal recipes give equal
 * samples, overrides reach the synth, and a looping ClipBuilder carries its tail round to the
 * start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ClipStats.h"
#include "platform/audio/ClipBuilder.h"
#include "platform/audio/RecipeCatalog.h"

namespace dusk {
namespace {

constexpr int kRate = 22050;

// Every synth kind with every preset (and the default): a clip that is
// audible, finite, centred and below full scale.
TEST(RecipeCatalog, EveryKindAndPresetRendersACleanClip) {
    const RecipeCatalog& catalog = RecipeCatalog::standard();
    for (const std::string& name : catalog.names()) {
        const RecipeKind& kind = *catalog.find(name);
        std::vector<std::string> presets{""};
        for (const auto& p : kind.presets) presets.push_back(p.first);
        for (const std::string& preset : presets) {
            SCOPED_TRACE(name + "/" + preset);
            if (name == "drone" || name == "pulse") continue;  // long beds: see the content tests
            // The seed is fixed and no parameter is overridden, so a failure can be repeated and
            // belongs to the preset itself.
            const PcmClip clip = catalog.render({name, preset, 3, {}}, kRate);
            const test::ClipStats s = test::ClipStats::of(clip);
            EXPECT_TRUE(s.finite);
            EXPECT_GT(s.duration, 0.05);
            EXPECT_LT(s.duration, 4.0);
            EXPECT_GT(s.peak, 0.2f);
            EXPECT_LE(s.peak, 0.951f);
            EXPECT_EQ(s.clippedSamples, 0);
            // An offset from zero would waste headroom and can be heard as a thud when a clip
            // starts or stops.
            EXPECT_LT(std::abs(s.dcOffset), 0.005f);
            EXPECT_GT(s.rms, 0.005f);
            // One-shots start and end in silence, so they never click.
            EXPECT_LT(std::abs(clip.samples.front()), 1e-3f);
            EXPECT_LT(std::abs(clip.samples.back()), 1e-3f);
        }
    }
}

TEST(RecipeCatalog, PresetsOnlySetDeclaredParameters) {
    const RecipeCatalog& catalog = RecipeCatalog::standard();
    for (const std::string& name : catalog.names()) {
        const RecipeKind& kind = *catalog.find(name);
        // A kind may go without a default preset, but one that it names must be in its own list.
        EXPECT_TRUE(kind.defaultPreset.empty() || kind.presets.contains(kind.defaultPreset)) << name;
        for (const auto& [preset, values] : kind.presets) {
            for (const auto& entry : values) {
                // A misspelled parameter in a preset shows up here with its kind, preset and name.
                EXPECT_TRUE(kind.defaults.contains(entry.first)) << name << "/" << preset << ": " << entry.first;
            }
        }
    }
}

TEST(RecipeCatalog, TheSameRecipeGivesTheSameSamplesAndTheSeedVariesThem) {
    const RecipeCatalog& catalog = RecipeCatalog::standard();
    // The recipe carries a preset and an override as well as a seed, so the repeat check covers
    // all three inputs.
    const SynthRecipe a{"footstep", "snow", 12, {{"gap", 0.07f}}};
    SynthRecipe b = a;
    b.seed = 13;
    const PcmClip first = catalog.render(a, kRate);
    EXPECT_EQ(first.samples, catalog.render(a, kRate).samples);
    EXPECT_NE(first.samples, catalog.render(b, kRate).samples);
    // The keys must differ along with the samples, or two different sounds would share one
    // identity.
    EXPECT_NE(a.key(), b.key());
}

TEST(RecipeCatalog, OverridesChangeTheSound) {
    const RecipeCatalog& catalog = RecipeCatalog::standard();
    const PcmClip shortCreak = catalog.render({"creak", "", 1, {{"duration", 0.5f}}}, kRate);
    const PcmClip longCreak = catalog.render({"creak", "", 1, {{"duration", 2.0f}}}, kRate);
    // The tolerance of 0.01 s is about 220 samples at this rate.
    EXPECT_NEAR(shortCreak.duration(), 0.5, 0.01);
    EXPECT_NEAR(longCreak.duration(), 2.0, 0.01);
    const float low = test::Spectrum(catalog.render({"chime", "", 1, {{"root", 300.0f}}}, kRate).samples, kRate).centroid();
    const float high = test::Spectrum(catalog.render({"chime", "", 1, {{"root", 1200.0f}}}, kRate).samples, kRate).centroid();
    // The root rises fourfold but the centroid need only double, which leaves room for parts of
    // the sound that do not follow the root.
    EXPECT_GT(high, 2.0f * low);
}

TEST(ClipBuilder, ALoopWrapsWhatRingsPastItsEndOntoItsStart) {
    ClipBuilder loop(kRate, 1.0f, true);
    // The thump starts about 220 samples before the end of the one-second clip and rings past it.
    // Sample 200 of the loop is therefore some 420 samples, or 19 ms, into the thump, while the
    // same sample of the one-shot stays silent.
    loop.addThump(0.99f, 100.0f, 0.05f, 1.0f);
    ClipBuilder once(kRate, 1.0f, false);
    once.addThump(0.99f, 100.0f, 0.05f, 1.0f);
    EXPECT_GT(std::abs(loop.at(200)), 0.1f);
    EXPECT_EQ(once.at(200), 0.0f);
    // A one-second loop holds whole cycles only at whole frequencies, so 100.3 Hz becomes 100 Hz;
    // a fraction of a cycle would break the wave at the seam.
    EXPECT_FLOAT_EQ(loop.loopFrequency(100.3f), 100.0f);
}

} // namespace
} // namespace dusk
