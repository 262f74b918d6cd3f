/*
 * Runs SoundManager against a recording audio backend, so the tests can count plays by clip name
 * and read their position without any sound device. The fixture loads the sound library and
 * connects the settings store before a manager is made, since the manager reads its volume and
 * starts its music when it starts. Frames last 0.1 s, which makes the two-second wait countable.
 */
#include <gtest/gtest.h>

#include "game/GameComponents.h"
#include "game/SoundManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/base/SettingsStore.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "support/TempDir.h"

namespace {

// The two sounds differ in "spatial", which the plain and 3D checks rely on. The music clip names
// are those the tests expect from currentMusic().
const char* const kSounds = R"({
  "sampleRate": 22050,
  "sounds": {
    "error":  { "clips": [ { "synth": "tick", "seed": 1 } ] },
    "patrol1": { "clips": [ { "synth": "tick", "seed": 4 } ], "spatial": true }
  },
  "music": { "crossfade": 0.5,
    "clips": { "Playing": { "synth": "tick", "seed": 2 }, "Chase": { "synth": "tick", "seed": 3 } } }
})";

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        registerGameComponents(registry);
        audio.loadSounds(*dusk::SoundLibrary::parse(kSounds, "sounds.json"));
        runtime.setSettings(&settings);
    }

    SoundManager* makeManager(glm::vec3 position = {}) {
        dusk::SceneObject* o = runtime.createObject("Sonidos");
        o->transform().setPosition(position);
        return o->addComponent<SoundManager>();
    }
    size_t musicStarts(const char* clip) const { return backend.playsOf(clip).size(); }
    void frame() { runtime.frame(0.1f); }

    // Declared before the runtime, which is given a pointer to it: members are destroyed in
    // reverse order, so the store outlives the runtime.
    dusk::SettingsStore settings{dusk::test::tempDir("sound-manager") / "settings.json"};
    dusk::ComponentRegistry registry;
    dusk::Runtime runtime{registry};
    dusk::RecordingAudioBackend backend;
    dusk::AudioManager audio{backend};
    // Comes last because it is built from both the runtime and the audio manager.
    dusk::AudioSystem system{runtime, audio};
};

TEST_F(SoundManagerTest, StartsTheNormalMusicAtTheStoredVolumeOrHalf) {
    SoundManager* manager = makeManager();
    frame();
    EXPECT_EQ(audio.currentMusic(), "Playing");
    EXPECT_TRUE(manager->suenaGamePlay);
    // Nothing has been stored under "volume" at this point, so the default of one half applies.
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0.5f);

    settings.setFloat("volume", 0.8f);
    // Called by hand to make the manager read the setting again; storing a value does not change
    // the volume by itself.
    SoundManager::Instance()->start();
    EXPECT_FLOAT_EQ(manager->Volume, 0.8f);
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0.8f);
}

TEST_F(SoundManagerTest, MusicSwitchesOnlyWhenTheRequestChangesIt) {
    SoundManager* manager = makeManager();
    frame();
    manager->CambioAudio(true);
    manager->CambioAudio(true);
    EXPECT_EQ(audio.currentMusic(), "Chase");
    // Two equal requests give one start, because the second finds the flag already clear.
    // Restarting would make the music jump back to its beginning.
    EXPECT_EQ(musicStarts("Chase"), 1u);
    EXPECT_FALSE(manager->suenaGamePlay);
    manager->CambioAudio(false);
    manager->CambioAudio(false);
    EXPECT_EQ(audio.currentMusic(), "Playing");
    EXPECT_TRUE(manager->suenaGamePlay);

    // The game-over music leaves the flag alone: after a chase it is still
    // clear, so the next normal request brings the normal music back.
    manager->CambioAudio(true);
    manager->GameOver();
    EXPECT_FALSE(manager->suenaGamePlay);
    manager->CambioAudio(false);
    EXPECT_EQ(audio.currentMusic(), "Playing");
}

TEST_F(SoundManagerTest, PlainAnd3DSoundsAndTheChangeFlagAfterTwoSeconds) {
    SoundManager* manager = makeManager({4.0f, 1.0f, -2.0f});
    EXPECT_FALSE(manager->puedoCambiarAudio);
    manager->SoundSonido("error");
    manager->Sound3D("patrol1");
    ASSERT_EQ(backend.playsOf("error").size(), 1u);
    EXPECT_FALSE(backend.playsOf("error")[0].spatial);
    ASSERT_EQ(backend.playsOf("patrol1").size(), 1u);
    EXPECT_TRUE(backend.playsOf("patrol1")[0].spatial);
    // The 3D sound is played at the position of the manager's own object.
    EXPECT_EQ(backend.playsOf("patrol1")[0].position, glm::vec3(4.0f, 1.0f, -2.0f));

    for (int i = 0; i < 19; ++i) frame();
    EXPECT_FALSE(manager->puedoCambiarAudio);
    // Nineteen frames make 1.9 s. Two more are run instead of one because a sum of twenty 0.1f
    // steps may fall just short of 2.
    frame();
    frame();
    EXPECT_TRUE(manager->puedoCambiarAudio);
}

TEST_F(SoundManagerTest, ASecondManagerRemovesItself) {
    SoundManager* first = makeManager();
    SoundManager* second = makeManager();
    // The reference is taken before the frame because the raw pointer must not be used once the
    // object is gone; the Ref then tests false.
    dusk::Ref<dusk::SceneObject> secondObject(&second->object());
    frame();
    EXPECT_EQ(SoundManager::Instance(), first);
    EXPECT_FALSE(secondObject);
}

} // namespace
