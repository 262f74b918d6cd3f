#include <gtest/gtest.h>

#include "AudioTestLibrary.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace dusk {
namespace {

TEST(AudioSystem, TheListenerFollowsTheLiveListenerAndSoundsRunOnRealTime) {
    ComponentRegistry registry;
    registerAudioComponents(registry);
    Runtime runtime{registry};
    RecordingAudioBackend backend;
    AudioManager manager{backend};
    manager.loadSounds(test::audioTestLibrary());
    AudioSystem system{runtime, manager};
    EXPECT_EQ(runtime.service<AudioManager>(), &manager);

    SceneObject* ears = runtime.createObject("Camera");
    ears->addComponent<AudioListener>();
    ears->transform().setPosition({1.0f, 2.0f, 3.0f});
    runtime.time().setTimeScale(0.0f);  // paused: sounds still advance
    const SoundHandle click = manager.play("Click");
    runtime.frame(0.5f);
    EXPECT_EQ(backend.listener().position, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_DOUBLE_EQ(manager.time(), 0.5);
    EXPECT_FALSE(manager.isPlaying(click));

    // A disabled listener no longer moves the ears.
    ears->getComponent<AudioListener>()->setEnabled(false);
    ears->transform().setPosition({9.0f, 9.0f, 9.0f});
    runtime.frame(0.1f);
    EXPECT_EQ(backend.listener().position, glm::vec3(1.0f, 2.0f, 3.0f));
}

} // namespace
} // namespace dusk
