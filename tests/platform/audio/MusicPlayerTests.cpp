/*
 * Checks how AudioManager starts, crossfades and stops music by reading voices and gains back from
 * a RecordingAudioBackend. No sound is played and no real time passes: fades move only when a test
 * calls update, so each expected gain follows from the clip's volume and the seconds stepped. The
 * clip volumes 0.5 and 0.8 come from the shared test library.
 */
#include <gtest/gtest.h>

#include "AudioTestLibrary.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/RecordingAudioBackend.h"

namespace dusk {
namespace {

// Steps the manager in 50 ms frames, as a 20 fps game would.
void advance(AudioManager& audio, float seconds) {
    // The added half rounds to the nearest frame count, since a division such as 0.4 / 0.05 may
    // land just under 8 and lose a frame when truncated.
    for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) audio.update(0.05f);
}

class MusicTest : public ::testing::Test {
protected:
    MusicTest() { audio.loadSounds(test::audioTestLibrary(1.0f)); }

    // Gives the voice of the clip's latest play, or 0 if it was never played.
    VoiceId voiceOf(const std::string& clip) const {
        const auto plays = backend.playsOf(clip);
        return plays.empty() ? 0 : plays.back().voice;
    }

    // The backend must be declared before the manager, which is constructed from it and destroyed
    // first.
    RecordingAudioBackend backend;
    AudioManager audio{backend};
};

TEST_F(MusicTest, ClipsLoopAndFadeInOverTheCrossfade) {
    EXPECT_TRUE(audio.playMusic("Playing"));
    ASSERT_EQ(backend.playsOf("Playing").size(), 1u);
    EXPECT_TRUE(backend.playsOf("Playing")[0].loop);
    EXPECT_FALSE(backend.playsOf("Playing")[0].spatial);
    const VoiceId playing = voiceOf("Playing");
    advance(audio, 0.5f);
    // Half of the one-second fade times the clip's own volume of 0.5 gives 0.25.
    EXPECT_NEAR(backend.gainOf(playing), 0.5f * 0.5f, 1e-4f);
    advance(audio, 0.5f);
    EXPECT_NEAR(backend.gainOf(playing), 0.5f, 1e-4f);
    // Thirty seconds far outlasts a tick, so the voice is still playing only because it loops.
    advance(audio, 30.0f);
    EXPECT_TRUE(backend.isPlaying(playing));
}

TEST_F(MusicTest, SwitchingCrossfadesOverOneSecond) {
    audio.playMusic("Playing");
    advance(audio, 2.0f);
    const VoiceId playing = voiceOf("Playing");

    audio.playMusic("Chase");
    EXPECT_EQ(audio.currentMusic(), "Chase");
    const VoiceId chase = voiceOf("Chase");
    ASSERT_NE(chase, 0u);

    // Frame by frame the two gains cross linearly.
    for (int frame = 1; frame <= 19; ++frame) {
        // At frame 5, t is 0.25, so the old clip is at 0.375 and the new one at 0.2. The loop ends
        // at frame 19 because frame 20 completes the fade and stops the old voice.
        audio.update(0.05f);
        const float t = frame * 0.05f;
        ASSERT_NEAR(backend.gainOf(playing), 0.5f * (1.0f - t), 1e-4f) << "at " << t << " s";
        ASSERT_NEAR(backend.gainOf(chase), 0.8f * t, 1e-4f) << "at " << t << " s";
    }
    audio.update(0.05f);
    EXPECT_FALSE(backend.isPlaying(playing));
    EXPECT_NEAR(backend.gainOf(chase), 0.8f, 1e-4f);
}

TEST_F(MusicTest, RepeatedRequestsDoNotRestartAndReturningMidFadeReusesTheVoice) {
    audio.playMusic("Playing");
    advance(audio, 2.0f);
    audio.playMusic("Playing");
    EXPECT_EQ(backend.playsOf("Playing").size(), 1u);

    audio.playMusic("Chase");
    advance(audio, 0.4f);
    audio.playMusic("Playing");  // back before the old clip has faded out
    EXPECT_EQ(backend.playsOf("Playing").size(), 1u);
    const VoiceId playing = voiceOf("Playing");
    // After 0.4 s of fading out the gain is 0.3. The return climbs from there instead of from
    // zero, so another 0.4 s brings it back to 0.5.
    EXPECT_NEAR(backend.gainOf(playing), 0.5f * 0.6f, 1e-4f);
    advance(audio, 0.4f);
    EXPECT_NEAR(backend.gainOf(playing), 0.5f, 1e-4f);
    advance(audio, 1.0f);
    EXPECT_FALSE(backend.isPlaying(voiceOf("Chase")));
}

TEST_F(MusicTest, StopFadesEverythingOut) {
    audio.playMusic("Chase");
    advance(audio, 1.0f);
    audio.stopMusic();
    // The current name is cleared at once, while the voices still need the fade to go silent.
    EXPECT_EQ(audio.currentMusic(), "");
    advance(audio, 1.0f);
    EXPECT_TRUE(backend.playingVoices().empty());
}

TEST(MusicWithoutCrossfade, SwitchesAtOnce) {
    RecordingAudioBackend backend;
    AudioManager audio(backend);
    audio.loadSounds(test::audioTestLibrary(0.0f));
    audio.playMusic("Playing");
    const VoiceId playing = backend.playsOf("Playing").at(0).voice;
    EXPECT_FLOAT_EQ(backend.gainOf(playing), 0.5f);
    // There is no update call in this test, so the switch has to be complete when playMusic
    // returns.
    audio.playMusic("Chase");
    EXPECT_FALSE(backend.isPlaying(playing));
    EXPECT_FLOAT_EQ(backend.gainOf(backend.playsOf("Chase").at(0).voice), 0.8f);
}

} // namespace
} // namespace dusk
