/*
 * Checks how an AudioManager turns requests by sound name into voices on a backend that records
 * them. The fixture loads a small test library, each test asks for sounds, and audio.update moves
 * the clock that starts delayed sounds, ends finished ones and carries emitter movement over.
 * Results are read from both sides: handles from the manager, and plays, gains and positions from
 * the backend. Volumes multiply along the way, from the group's range through the call or source
 * to the bus.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <glm/gtc/quaternion.hpp>

#include "AudioTestLibrary.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/base/Log.h"

namespace dusk {
namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() { audio.loadSounds(test::audioTestLibrary()); }

    // Declared before the manager, which is built with a reference to it. Members are destroyed in
    // reverse order, so the backend also outlives the manager.
    RecordingAudioBackend backend;
    AudioManager audio{backend, 7};
};

TEST_F(AudioManagerTest, RecordsPlainAnd3dPlaysWithTheirGroupSettings) {
    // Moves the clock off zero first, so the recorded time of 0.25 shows that plays are stamped
    // with the manager's time.
    audio.update(0.25f);
    audio.play("Click");
    audio.playAt("Step", {3.0f, 0.0f, 4.0f});
    audio.playAt("Click", {9.0f, 9.0f, 9.0f});  // a plain group stays plain

    const auto& plays = backend.plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].sound, "Click");
    EXPECT_FALSE(plays[0].spatial);
    EXPECT_DOUBLE_EQ(plays[0].time, 0.25);
    EXPECT_EQ(plays[1].sound, "Step");
    EXPECT_TRUE(plays[1].spatial);
    EXPECT_EQ(plays[1].position, glm::vec3(3.0f, 0.0f, 4.0f));
    EXPECT_FLOAT_EQ(plays[1].minDistance, 2.0f);
    EXPECT_FLOAT_EQ(plays[1].maxDistance, 15.0f);
    EXPECT_FALSE(plays[2].spatial);
}

TEST_F(AudioManagerTest, VolumeAndPitchVaryWithinTheGroupRangesScaledByTheCall) {
    std::set<std::string> clips;
    // The Step group allows volumes of 0.4 to 0.8 and pitches of 0.8 to 1.1. The call multiplies
    // them by 0.5 and 2, so gains must fall in 0.2 to 0.4 and pitches in 1.6 to 2.2.
    for (int i = 0; i < 300; ++i) audio.playAt("Step", {}, {.volume = 0.5f, .pitch = 2.0f});
    // The low values start very high and the high ones at zero, so the first record replaces all
    // four.
    float loGain = 1e9f, hiGain = 0.0f, loPitch = 1e9f, hiPitch = 0.0f;
    for (const PlayRecord& p : backend.plays()) {
        loGain = std::min(loGain, p.gain);
        hiGain = std::max(hiGain, p.gain);
        loPitch = std::min(loPitch, p.pitch);
        hiPitch = std::max(hiPitch, p.pitch);
        clips.insert(p.clip);
    }
    EXPECT_GE(loGain, 0.5f * 0.4f);
    EXPECT_LE(hiGain, 0.5f * 0.8f);
    EXPECT_GE(loPitch, 2.0f * 0.8f);
    EXPECT_LE(hiPitch, 2.0f * 1.1f);
    // The draws cover the range rather than sitting on one value.
    EXPECT_GT(hiGain - loGain, 0.8f * 0.5f * 0.4f);
    // The pitch range is 2 * 0.3 = 0.6 wide, and the draws must span more than 80% of it, 0.48.
    // The gain check above asks for more than 0.16 of 0.2 in the same way.
    EXPECT_GT(hiPitch - loPitch, 0.8f * 2.0f * 0.3f);
    EXPECT_EQ(clips.size(), 3u) << "every variant gets picked";

    backend.clearPlays();
    // Without variation the group's middle values are used: (0.4 + 0.8) / 2 = 0.6 and (0.8 + 1.1)
    // / 2 = 0.95.
    audio.play("Step", {.variation = false});
    ASSERT_EQ(backend.plays().size(), 1u);
    EXPECT_FLOAT_EQ(backend.plays()[0].gain, 0.6f);
    EXPECT_FLOAT_EQ(backend.plays()[0].pitch, 0.95f);
}

TEST_F(AudioManagerTest, UnknownNamesWarnOncePerNameAndPlayNothing) {
    LogCapture log;
    EXPECT_EQ(audio.play("Nope"), 0u);
    // A different call with the same name. The warning is kept per name and not per method, so the
    // count below stays at 1.
    EXPECT_EQ(audio.playAt("Nope", {}), 0u);
    EXPECT_EQ(audio.play("Other"), 0u);
    EXPECT_FALSE(audio.playMusic("NoSuchMusic"));
    EXPECT_FALSE(audio.playMusic("NoSuchMusic"));

    EXPECT_TRUE(backend.plays().empty());
    EXPECT_EQ(log.count("no sound named 'Nope'"), 1);
    EXPECT_EQ(log.count("no sound named 'Other'"), 1);
    EXPECT_EQ(log.count("no music clip named 'NoSuchMusic'"), 1);
}

TEST_F(AudioManagerTest, DelayedSoundsStartWhenTheirTimeComes) {
    const SoundHandle h = audio.play("Click", {.delay = 0.5f});
    EXPECT_NE(h, 0u);
    // A waiting sound already has a valid handle and counts as playing, although the backend has
    // not heard of it yet.
    EXPECT_TRUE(audio.isPlaying(h));
    audio.update(0.3f);
    EXPECT_TRUE(backend.plays().empty());
    // The clock goes from 0.3 to 0.6 and passes the 0.5 s delay. The play is stamped 0.6, the time
    // of the update that started it, so a delay is only as fine as the update step.
    audio.update(0.3f);
    ASSERT_EQ(backend.plays().size(), 1u);
    EXPECT_NEAR(backend.plays()[0].time, 0.6, 1e-6);

    // Stopping a waiting sound cancels it.
    const SoundHandle cancelled = audio.play("Click", {.delay = 0.2f});
    audio.stop(cancelled);
    // Long enough for the 0.2 s delay to pass, so the unchanged number of plays shows that the
    // sound was cancelled and not merely late.
    audio.update(1.0f);
    EXPECT_EQ(backend.plays().size(), 1u);
    EXPECT_FALSE(audio.isPlaying(cancelled));
}

TEST_F(AudioManagerTest, SoundsEndAfterTheirClipAndCanBeStopped) {
    const SoundHandle oneShot = audio.play("Click");
    const SoundHandle loop = audio.playAt("Hum", {});
    EXPECT_TRUE(audio.isPlaying(oneShot));
    // Two seconds outlast the Click clip, while Hum loops and needs an explicit stop.
    audio.update(2.0f);
    EXPECT_FALSE(audio.isPlaying(oneShot));
    EXPECT_TRUE(audio.isPlaying(loop));
    audio.stop(loop);
    EXPECT_FALSE(audio.isPlaying(loop));
    EXPECT_TRUE(backend.playingVoices().empty());
}

TEST_F(AudioManagerTest, SoundsOnAnEmitterFollowItUntilItIsRemoved) {
    const EmitterId creature = audio.createEmitter({1.0f, 0.0f, 1.0f});
    audio.playOn("Hum", creature);
    // The backend's voice id is kept to follow this sound's position there. at(0) throws if
    // nothing was played, where plain indexing would be undefined.
    const VoiceId voice = backend.plays().at(0).voice;
    EXPECT_EQ(backend.plays()[0].position, glm::vec3(1.0f, 0.0f, 1.0f));

    audio.moveEmitter(creature, {5.0f, 2.0f, -3.0f});
    audio.update(0.02f);
    EXPECT_EQ(backend.positionOf(voice), glm::vec3(5.0f, 2.0f, -3.0f));

    audio.removeEmitter(creature);
    // Removing the emitter does not stop its sound: the voice goes on where the emitter last was.
    audio.update(0.02f);
    EXPECT_EQ(backend.positionOf(voice), glm::vec3(5.0f, 2.0f, -3.0f));
    EXPECT_TRUE(backend.isPlaying(voice));

    LogCapture log;
    // The old id is refused for new sounds, with handle 0 and a warning.
    EXPECT_EQ(audio.playOn("Hum", creature), 0u);
    EXPECT_TRUE(log.contains("emitter that does not exist"));
}

TEST_F(AudioManagerTest, ListenerPoseComesFromTheCameraRotation) {
    // Turning 90 degrees about +y faces +x in our left-handed world.
    audio.setListener({1.0f, 1.7f, 2.0f}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    const ListenerPose& pose = backend.listener();
    EXPECT_EQ(pose.position, glm::vec3(1.0f, 1.7f, 2.0f));
    // The unturned direction is +z, which a quarter turn about +y takes to +x. The tolerance
    // absorbs the rounding in the quaternion.
    EXPECT_NEAR(pose.forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(pose.forward.z, 0.0f, 1e-5f);
    EXPECT_NEAR(pose.up.y, 1.0f, 1e-5f);
}

TEST_F(AudioManagerTest, MasterVolumeIsClampedAndReachesTheBackend) {
    // Each pair is the volume asked for and the one applied after clamping to 0 to 1: 1.7 becomes
    // 1 and -2 becomes 0.
    for (const auto& [asked, applied] : {std::pair{0.5f, 0.5f}, std::pair{1.7f, 1.0f}, std::pair{-2.0f, 0.0f}}) {
        audio.setMasterVolume(asked);
        EXPECT_FLOAT_EQ(audio.masterVolume(), applied);
        EXPECT_FLOAT_EQ(backend.masterGain(), applied);
    }
}

// Each bus scales its own sounds, those playing included: the effects
// volume leaves the interface's clicks and the music alone.
TEST_F(AudioManagerTest, BusVolumesScaleTheirOwnSoundsAtOnce) {
    audio.play("Click", {.variation = false});
    audio.playAt("Step", {}, {.variation = false});
    audio.playMusic("Playing");
    audio.update(2.0f);  // the music has faded in
    // Finds the voice of the first play of a sound, or 0 if there was none; the asserts below
    // catch the 0 before a gain is read.
    const auto voiceOf = [&](std::string_view sound) {
        const auto plays = backend.playsOf(sound);
        return plays.empty() ? VoiceId{0} : plays.front().voice;
    };
    const VoiceId click = voiceOf("Click"), step = voiceOf("Step"), music = voiceOf("Playing");
    ASSERT_NE(click, 0u);
    ASSERT_NE(step, 0u);
    ASSERT_NE(music, 0u);
    // Gains before any bus is changed. The later checks are ratios of these, so they do not depend
    // on the volumes in the library.
    const float clickGain = backend.gainOf(click), stepGain = backend.gainOf(step), musicGain = backend.gainOf(music);

    audio.setBusVolume(SoundBus::Effects, 0.5f);
    EXPECT_FLOAT_EQ(backend.gainOf(step), 0.5f * stepGain);
    EXPECT_FLOAT_EQ(backend.gainOf(click), clickGain);
    audio.setBusVolume(SoundBus::Music, 0.25f);
    EXPECT_FLOAT_EQ(backend.gainOf(music), 0.25f * musicGain);
    audio.setBusVolume(SoundBus::Interface, 0.0f);
    EXPECT_FLOAT_EQ(backend.gainOf(click), 0.0f);
    audio.play("Click", {.variation = false});
    EXPECT_FLOAT_EQ(backend.plays().back().gain, 0.0f) << "a new sound starts at its bus volume";
}

TEST_F(AudioManagerTest, PlainSourcesLoopWhereTheyStandAndFollowTheirSettings) {
    // Creating a source only stores its settings; it is silent until playSource.
    const SourceId lamp = audio.createSource({.sound = "Hum", .position = {2, 1, 0}, .volume = 0.5f});
    EXPECT_FALSE(audio.isSourcePlaying(lamp));
    audio.playSource(lamp);
    ASSERT_EQ(backend.plays().size(), 1u);
    // A copy, so the voice id and the first values stay at hand for the checks after later calls.
    const PlayRecord first = backend.plays()[0];
    EXPECT_TRUE(first.loop);
    EXPECT_TRUE(first.spatial);
    EXPECT_EQ(first.position, glm::vec3(2, 1, 0));
    // Hum's group volume of 0.6 times the source's 0.5 gives 0.3.
    EXPECT_FLOAT_EQ(first.gain, 0.6f * 0.5f);

    audio.update(5.0f);
    EXPECT_TRUE(audio.isSourcePlaying(lamp));
    audio.setSourceVolume(lamp, 1.0f);
    // Read without an update in between: volume and position changes on a source reach its playing
    // voice at once.
    EXPECT_FLOAT_EQ(backend.gainOf(first.voice), 0.6f);
    audio.setSourcePosition(lamp, {0, 0, 7});
    EXPECT_EQ(backend.positionOf(first.voice), glm::vec3(0, 0, 7));

    audio.stopSource(lamp);
    EXPECT_FALSE(audio.isSourcePlaying(lamp));
    audio.removeSource(lamp);
    // Playing a removed source must do nothing, so the number of plays stays at 1.
    audio.playSource(lamp);
    EXPECT_EQ(backend.plays().size(), 1u);
}

TEST(AudioManagerContent, LoadingTheSameRecipeTwiceUploadsOneClip) {
    RecordingAudioBackend backend;
    AudioManager audio(backend);
    audio.loadSounds(test::audioTestLibrary());
    // Counted after the first load. The second load must find its clips already uploaded and leave
    // the number as it is.
    const std::size_t clips = backend.clipCount();
    audio.loadSounds(test::audioTestLibrary());
    EXPECT_EQ(backend.clipCount(), clips);
    EXPECT_TRUE(audio.hasSound("Step"));
}

} // namespace
} // namespace dusk
