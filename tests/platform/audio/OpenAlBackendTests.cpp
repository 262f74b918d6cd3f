/*
 * Runs the real OpenAL backend without a sound card and measures what it mixes. One test opens the
 * default device, which the environment set up during static initialisation points at a WAV file;
 * the others open a loopback device and pull the mix themselves through render. Levels are
 * compared as energy per channel, which shows panning, distance and silence without listening. The
 * last test puts AudioManager and the game's sound file on top of the same backend.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/audio/AudioManager.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/audio/RecipeCatalog.h"

namespace dusk {
namespace {

std::filesystem::path tmpFolder() {
    const char* tmp = std::getenv("DUSK_TEST_TMP");
    const std::filesystem::path dir = std::filesystem::path(tmp != nullptr ? tmp : "/tmp") / "openal";
    std::filesystem::create_directories(dir);
    return dir;
}

// OpenAL Soft reads its configuration once, at its first call, so the wave
// output (which writes the mix to a file instead of a sound card) is chosen
// before any test runs. Loopback devices ignore it.
const std::filesystem::path kWaveOut = [] {
    // One pair of files per process: CTest runs tests side by side.
    const std::filesystem::path dir = tmpFolder();
    const std::string id = std::to_string(getpid());
    const std::filesystem::path conf = dir / ("alsoft-" + id + ".conf");
    const std::filesystem::path wav = dir / ("device-out-" + id + ".wav");
    // An old file left under a reused process id would let the existence check pass without any
    // output.
    std::filesystem::remove(wav);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before OpenAL can read it.
    std::ofstream(conf) << "[general]\ndrivers=wave\n[wave]\nfile=" << wav.string() << "\n";
    // The final 1 replaces any value already set in the environment.
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    return wav;
}();

constexpr int kRate = 44100;

// Sums of squared samples, so they grow with the length rendered as well as with loudness.
struct Channels {
    double left = 0.0, right = 0.0;
};

// Pulls the next stretch of the mix, which is also what moves playback forward on a loopback
// device. The buffer is interleaved stereo: 0.1 s is 4410 frames, or 8820 floats.
Channels render(OpenAlBackend& al, double seconds) {
    std::vector<float> frames(static_cast<std::size_t>(seconds * kRate) * 2);
    EXPECT_TRUE(al.renderLoopback(frames));
    Channels energy;
    for (std::size_t i = 0; i < frames.size(); i += 2) {
        energy.left += frames[i] * frames[i];
        energy.right += frames[i + 1] * frames[i + 1];
    }
    return energy;
}

// One second of 440 Hz holds a whole number of cycles, so the tone can loop without a jump at the
// seam.
ClipId loadTone(OpenAlBackend& al) {
    PcmClip tone{kRate, std::vector<float>(kRate)};
    for (std::size_t i = 0; i < tone.samples.size(); ++i) tone.samples[i] = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * i / kRate);
    return al.loadClip("tone", tone);
}

TEST(OpenAlBackend, TheDefaultDeviceOpensOnTheWaveOutput) {
    auto al = OpenAlBackend::openDevice();
    ASSERT_NE(al, nullptr);
    EXPECT_GT(al->voiceCapacity(), 8u);
    const ClipId clip = al->loadClip("click", RecipeCatalog::standard().render({"tick", "", 1, {}}, kRate));
    EXPECT_NE(clip, 0u);
    const VoiceId voice = al->play({.clip = clip, .sound = "click"});
    EXPECT_NE(voice, 0u);
    // The backend is destroyed here so that the file is examined after the device has closed.
    al.reset();
    // The wave output wrote at least its header.
    EXPECT_TRUE(std::filesystem::exists(kWaveOut));
    EXPECT_GE(std::filesystem::file_size(kWaveOut), 44u);
    std::filesystem::remove(kWaveOut);
}

TEST(OpenAlBackend, APlayedSoundComesOutOfTheLoopbackMix) {
    auto al = OpenAlBackend::openLoopback(kRate);
    ASSERT_NE(al, nullptr);
    const ClipId growl = al->loadClip("growl", RecipeCatalog::standard().render({"growl", "", 1, {}}, kRate));
    // Rendering before anything plays shows that the energy measured later comes from the voice
    // alone.
    const Channels before = render(*al, 0.1);
    EXPECT_EQ(before.left + before.right, 0.0);

    const VoiceId voice = al->play({.clip = growl, .sound = "growl", .gain = 0.8f});
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(al->isPlaying(voice));
    const Channels during = render(*al, 0.5);
    // Half a second is 22050 frames, so an energy of 1.0 is an RMS of only about 0.007: the check
    // asks for clear sound, not for a given loudness.
    EXPECT_GT(during.left, 1.0);
    EXPECT_GT(during.right, 1.0);
    // A plain sound sits in the middle.
    EXPECT_NEAR(during.left / during.right, 1.0, 0.05);

    al->stop(voice);
    // These 50 ms are thrown away, so a short tail left by the stop does not count as sound.
    render(*al, 0.05);
    const Channels after = render(*al, 0.1);
    EXPECT_LT(after.left + after.right, 1e-6);
}

TEST(OpenAlBackend, PositionsAreHeardInOurLeftHandedWorld) {
    auto al = OpenAlBackend::openLoopback(kRate);
    ASSERT_NE(al, nullptr);
    const ClipId tone = loadTone(*al);
    struct Case {
        const char* what;
        float yawDegrees;
        glm::vec3 source;
        bool rightLouder;
    };
    for (const Case& c : {Case{"facing +z, source at +x", 0.0f, {3, 0, 0}, true},
                          Case{"facing +z, source at -x", 0.0f, {-3, 0, 0}, false},
                          Case{"facing +x, source at +z", 90.0f, {0, 0, 3}, false},
                          Case{"facing -z, source at +x", 180.0f, {3, 0, 0}, false}}) {
        SCOPED_TRACE(c.what);
        // A positive yaw turns +z towards +x, so at 90 degrees the listener faces +x and its right
        // hand is at -z. That is why a source at +z has to be louder on the left.
        const glm::quat turn = glm::angleAxis(glm::radians(c.yawDegrees), glm::vec3(0, 1, 0));
        al->setListener({glm::vec3(0.0f), turn * glm::vec3(0, 0, 1), turn * glm::vec3(0, 1, 0)});
        const VoiceId v = al->play({.clip = tone, .sound = "tone", .spatial = true, .position = c.source, .loop = true});
        const Channels e = render(*al, 0.2);
        al->stop(v);
        if (c.rightLouder) {
            // Twice the energy is about 1.4 times the amplitude, a clear lean to one side that
            // does not depend on the exact panning law.
            EXPECT_GT(e.right, 2.0 * e.left);
        } else {
            EXPECT_GT(e.left, 2.0 * e.right);
        }
    }
}

TEST(OpenAlBackend, DistanceAndMasterGainLowerTheLevel) {
    auto al = OpenAlBackend::openLoopback(kRate);
    ASSERT_NE(al, nullptr);
    const ClipId tone = loadTone(*al);
    // Each call plays its own voice, skips the first 50 ms so the level can settle, and stops the
    // voice so it does not add to the next measurement.
    const auto levelAt = [&](glm::vec3 at) {
        const VoiceId v = al->play({.clip = tone, .sound = "tone", .spatial = true, .position = at, .loop = true,
                                    .minDistance = 1.0f, .maxDistance = 30.0f});
        render(*al, 0.05);
        const Channels e = render(*al, 0.2);
        al->stop(v);
        return e.left + e.right;
    };
    // Both points lie straight ahead, so only distance separates them. The first is at the minimum
    // distance and the second is well inside the maximum of 30.
    const double near = levelAt({0, 0, 1});
    const double far = levelAt({0, 0, 8});
    // Inverse distance: 8 times further is 1/8 the amplitude, 1/64 the energy.
    EXPECT_NEAR(far / near, 1.0 / 64.0, 0.01);

    al->setMasterGain(0.0f);
    EXPECT_LT(levelAt({0, 0, 1}), 1e-6);
}

TEST(OpenAlBackend, TheManagerPlaysTheGameContentThroughIt) {
    auto al = OpenAlBackend::openLoopback(kRate);
    ASSERT_NE(al, nullptr);
    AudioManager audio(*al);
    ASSERT_TRUE(audio.loadSounds(std::filesystem::path(DUSK_CONTENT_DIR) / "sounds" / "sounds.json"));
    // glm takes w first, so this is the identity rotation and the listener faces +z.
    audio.setListener(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    audio.playMusic("Playing");
    audio.playAt("GhoulGrowl", {2, 0, 2});
    // The manager and the mixer advance by the same 0.1 s each round, which keeps fades and
    // playback in step. The level is then measured from 1.0 to 1.3 s.
    for (int i = 0; i < 10; ++i) {
        audio.update(0.1f);
        render(*al, 0.1);
    }
    const Channels e = render(*al, 0.3);
    EXPECT_GT(e.left + e.right, 1.0);
}

} // namespace
} // namespace dusk
