/*
 * Tests the sounds the game ships: the names its code asks for exist, and each checked clip has a
 * fitting length, level and tone. The library is loaded once and shared, and renderToWav turns a
 * name into a clip that has been through a WAV file, so the measurements include the loss of that
 * round trip. Tone is judged by spectral centroid or by the share of power in a band, and rhythm
 * by a curve of loudness over time. The two music beds are also checked at the point where they
 * loop.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "ClipStats.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/RecipeCatalog.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/WavFile.h"
#include "platform/base/Log.h"

namespace dusk {
namespace {

const std::filesystem::path kSounds = std::filesystem::path(DUSK_CONTENT_DIR) / "sounds" / "sounds.json";

std::filesystem::path wavFolder() {
    const char* tmp = std::getenv("DUSK_TEST_TMP");
    // One folder per process: ctest runs these tests side by side and two
    // of them write the same clip.
    const std::filesystem::path dir =
        std::filesystem::path(tmp != nullptr ? tmp : "/tmp") / ("sounds-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// The static copy lives until the program ends, so references to recipes inside it stay valid in
// every test.
const SoundLibrary& content() {
    static const SoundLibrary library = *SoundLibrary::load(kSounds);
    return library;
}

// Renders a group's first clip (or a music clip) the way the game does,
// writes it as a WAV, and reads the file back.
PcmClip renderToWav(const std::string& name) {
    const SoundLibrary& lib = content();
    const auto music = lib.music.find(name);
    // Music names are tried first, then sound groups. A name in neither makes at() throw, which
    // fails the test that asked for it.
    const SynthRecipe& recipe = music != lib.music.end() ? music->second.recipe : lib.groups.at(name).clips.at(0);
    const PcmClip clip = RecipeCatalog::standard().render(recipe, lib.sampleRate);
    const std::filesystem::path file = wavFolder() / (name + ".wav");
    EXPECT_TRUE(WavFile::write(file, clip.samples, clip.sampleRate));
    std::optional<PcmClip> back = WavFile::readMono(file);
    EXPECT_TRUE(back);
    // EXPECT does not leave the function, so a failed read is recorded above and an empty clip is
    // returned.
    return back ? *back : PcmClip{};
}

TEST(SoundContent, LoadsWithEveryNameTheGamePlays) {
    // Capturing starts before the load, so that a refused file can print its reason in the
    // assertion below.
    LogCapture log;
    RecordingAudioBackend backend;
    AudioManager audio(backend);
    ASSERT_TRUE(audio.loadSounds(kSounds)) << (log.lines().empty() ? "" : log.lines()[0].text);
    // Sounds are looked up by these exact strings, spelling and case included, so renaming one in
    // the JSON shows up here.
    for (const char* name :
         {"flashlight", "PuzzOk", "PuzzleOk", "error", "Mazo", "patrol1", "jump1", "jump12", "Disparo", "Reload",
          "FootstepWood", "FootstepStone", "FootstepSnow", "FootstepCarpet", "FootstepGrass", "FootstepMetal",
          "FootstepWater", "DoorOpen", "DoorClose", "DoorLocked", "DrawerOpen", "DrawerClose", "CabinetOpen",
          "CabinetClose", "Pickup", "PutBack", "KeyPickup", "genericInventoryGet", "defaultMenuSelect",
          "defaultMenuClick", "GhoulStep", "GhoulGrowl", "GhoulScreech", "GhoulBreath", "GhoulTongue",
          "GhoulScare", "ScareSting", "WindowBreak"}) {
        EXPECT_TRUE(audio.hasSound(name)) << name;
    }
    // The creature and the footsteps are heard where they happen.
    for (const char* name : {"FootstepWood", "GhoulStep", "GhoulScare", "jump1", "DoorOpen"}) {
        EXPECT_TRUE(audio.sound(name)->spatial) << name;
    }
    // Both beds are requested as well, because music is kept apart from the sound groups and
    // hasSound is not asked about it.
    EXPECT_TRUE(audio.playMusic("Playing"));
    EXPECT_TRUE(audio.playMusic("Chase"));
    EXPECT_TRUE(log.lines().empty() || log.lines()[0].level != LogLevel::Error);
}

TEST(SoundContent, RecordedClipsHaveSensibleLengthAndLevel) {
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    // One-shots and music beds can share this table because renderToWav searches both. The ranges
    // are wide on purpose of each sound's kind: a click may last 0.02 to 0.2 s, a bed up to a
    // minute.
    for (const Case& c : {Case{"FootstepWood", 0.15, 0.6}, Case{"FootstepSnow", 0.2, 0.6}, Case{"DoorOpen", 0.8, 2.0},
                          Case{"DoorClose", 0.3, 1.2}, Case{"Disparo", 0.8, 2.0}, Case{"GhoulGrowl", 1.0, 3.0},
                          Case{"GhoulScreech", 0.5, 2.0}, Case{"ScareSting", 1.5, 4.0}, Case{"UIClick", 0.02, 0.2},
                          Case{"Playing", 20.0, 60.0}, Case{"Chase", 8.0, 30.0}}) {
        SCOPED_TRACE(c.name);
        const PcmClip clip = renderToWav(c.name);
        const test::ClipStats s = test::ClipStats::of(clip);
        EXPECT_GE(s.duration, c.minSeconds);
        EXPECT_LE(s.duration, c.maxSeconds);
        EXPECT_GT(s.peak, 0.3f);
        EXPECT_LT(s.peak, 0.97f);
        EXPECT_EQ(s.clippedSamples, 0);
        EXPECT_LT(std::abs(s.dcOffset), 0.005f);
    }
}

// Each call renders the sound again and rewrites its WAV file, so callers keep the result when
// they compare it more than once.
float centroidOf(const std::string& name) {
    const PcmClip clip = renderToWav(name);
    return test::Spectrum(clip.samples, clip.sampleRate).centroid();
}

TEST(SoundContent, FootstepsSoundLikeTheirSurfaces) {
    const float carpet = centroidOf("FootstepCarpet");
    const float wood = centroidOf("FootstepWood");
    const float stone = centroidOf("FootstepStone");
    const float snow = centroidOf("FootstepSnow");
    // Soft floors are dull, hard ones bright; snow crunches high.
    EXPECT_LT(carpet, wood);
    // Comparing surfaces with each other lets recipes be retuned freely as long as carpet, wood
    // and stone keep their order. Only snow and carpet also have fixed limits.
    EXPECT_LT(wood, stone);
    EXPECT_GT(snow, 1500.0f);
    EXPECT_LT(carpet, 600.0f);

    // A step is a burst: loud at once, nearly gone a third of a second on.
    const PcmClip step = renderToWav("FootstepStone");
    // A hundredth of the sample rate makes each window about 10 ms, so an index below 10 means the
    // first 100 ms.
    const auto curve = test::loudnessCurve(step.samples, step.sampleRate / 100);
    const auto loudest = std::max_element(curve.begin(), curve.end());
    EXPECT_LT(loudest - curve.begin(), 10) << "peak within the first 100 ms";
    // The last full window must be under a twentieth of the loudest one, so the step has died away
    // before its clip ends.
    EXPECT_LT(curve.back(), 0.05f * *loudest);
}

TEST(SoundContent, TheCreatureGrowlsLowAndScreechesHigh) {
    EXPECT_LT(centroidOf("GhoulGrowl"), 1200.0f);
    EXPECT_GT(centroidOf("GhoulScreech"), 1800.0f);

    const PcmClip creak = renderToWav("DoorOpen");
    const test::Spectrum creakSpectrum(creak.samples, creak.sampleRate);
    // The band is checked instead of the centroid because a few strong high partials could shift
    // the centroid while most of the power stayed in place.
    EXPECT_GT(creakSpectrum.fraction(400.0f, 2500.0f), 0.6f) << "a creak lives in the wood's resonances";

    const PcmClip shot = renderToWav("Disparo");
    EXPECT_GT(test::Spectrum(shot.samples, shot.sampleRate).fraction(0.0f, 250.0f), 0.2f) << "a shot has a boom";
}

// A loop's seam must not jump more than the music itself does from one
// sample to the next.
void expectSeamless(const PcmClip& clip) {
    std::vector<float> steps;
    for (std::size_t i = 1; i < clip.samples.size(); ++i) steps.push_back(std::abs(clip.samples[i] - clip.samples[i - 1]));
    // Puts the step at the 99.9th percentile in its place without sorting the rest: with 1,000,000
    // steps, only about 1,000 are as large or larger. Using the maximum instead would let a single
    // click inside the clip excuse an equal jump at the seam.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
    const float typicalLargeStep = steps[steps.size() * 999 / 1000];
    // Going from the last sample to the first is the step that playback takes each time the clip
    // loops.
    EXPECT_LE(std::abs(clip.samples.front() - clip.samples.back()), typicalLargeStep);
}

TEST(SoundContent, TheExplorationBedIsAQuietLowSeamlessDrone) {
    const PcmClip bed = renderToWav("Playing");
    const test::Spectrum spectrum(bed.samples, bed.sampleRate);
    // At least four fifths of the power must lie below 500 Hz, which keeps the bed under the other
    // sounds.
    EXPECT_GT(spectrum.fraction(0.0f, 500.0f), 0.8f);
    EXPECT_LE(test::ClipStats::of(bed).peak, 0.5f);
    expectSeamless(bed);
}

TEST(SoundContent, TheChaseBedPulsesOnTheBeatAndLoopsSeamlessly) {
    const PcmClip bed = renderToWav("Chase");
    expectSeamless(bed);
    // Loudness in 10 ms windows, correlated with itself one beat (0.5 s at
    // 120 bpm) later and a third of a beat later.
    const auto curve = test::loudnessCurve(bed.samples, bed.sampleRate / 100);
    // Loudness is never negative, so without removing the mean even unrelated parts of the curve
    // would seem to match.
    double mean = 0.0;
    for (float v : curve) mean += v;
    mean /= static_cast<double>(curve.size());
    const auto correlation = [&](std::size_t lag) {
        double num = 0.0, den = 0.0;
        for (std::size_t i = 0; i < curve.size(); ++i) {
            // The index wraps because the bed loops, so its end is compared with its start.
            // Wrapping also means a and b cover the same values, so dividing by the sum of a * a
            // alone gives exactly 1 at lag 0.
            const double a = curve[i] - mean, b = curve[(i + lag) % curve.size()] - mean;
            num += a * b;
            den += a * a;
        }
        return num / den;
    };
    EXPECT_GT(correlation(50), 0.6);
    // A lag of 50 windows is 0.5 s, and 17 is about a third of that. A bed with slow swells would
    // match itself at both lags, so the gap between them is what shows a beat.
    EXPECT_GT(correlation(50), correlation(17) + 0.3);
}

} // namespace
} // namespace dusk
