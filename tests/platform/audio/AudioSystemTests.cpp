/*
 * Tests the link between the audio manager and a running scene. The first test runs frames and
 * checks that an AudioSystem passes the listener object's position to the backend and advances the
 * manager on unscaled time. The second writes a small scene file per case and loads it, to see
 * when a component field naming an unknown sound makes the load fail. That check depends on
 * whether an AudioSystem has been set up for the runtime.
 */
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "AudioTestLibrary.h"
#include "platform/base/Log.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/KnownSound.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"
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
    // Constructing the system also makes the manager available as a runtime service.
    EXPECT_EQ(runtime.service<AudioManager>(), &manager);

    SceneObject* ears = runtime.createObject("Camera");
    ears->addComponent<AudioListener>();
    ears->transform().setPosition({1.0f, 2.0f, 3.0f});
    runtime.time().setTimeScale(0.0f);  // paused: sounds still advance
    const SoundHandle click = manager.play("Click");
    // With a time scale of 0 the manager still advances by the full 0.5 s, which is enough for
    // Click to end.
    runtime.frame(0.5f);
    EXPECT_EQ(backend.listener().position, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_DOUBLE_EQ(manager.time(), 0.5);
    EXPECT_FALSE(manager.isPlaying(click));

    // A disabled listener no longer moves the ears.
    ears->getComponent<AudioListener>()->setEnabled(false);
    // Moved only after the listener is disabled, so the old position at the backend shows that it
    // is no longer followed.
    ears->transform().setPosition({9.0f, 9.0f, 9.0f});
    runtime.frame(0.1f);
    EXPECT_EQ(backend.listener().position, glm::vec3(1.0f, 2.0f, 3.0f));
}

// A component naming one sound, as the game's interactables do.
class Bell : public Component {
    DUSK_COMPONENT(Bell)
public:
    // knownSound is attached to the field as its check, so a bad name is refused while the scene
    // loads and not when the sound is first played.
    static void describe(TypeBuilder<Bell>& t) { t.field("sound", &Bell::sound, knownSound); }
    std::string sound;
};

TEST(AudioSystem, ASceneNamingASoundTheManagerLacksIsRefused) {
    struct Case {
        const char* sound;
        bool audio;
        const char* error; // empty: the scene loads
    };
    // An empty name passes even with audio running, so a sound field may be left blank.
    const Case cases[] = {
        {"Click", true, ""},
        {"", true, ""},
        {"Clik", true, "/Bell: Bell.sound: unknown sound 'Clik'"},
        {"Clik", false, ""}, // no audio runs: nothing to check against
    };
    const char* tmp = std::getenv("DUSK_TEST_TMP");
    const auto file = std::filesystem::path(tmp != nullptr ? tmp : "/tmp") / ("bell-" + std::to_string(::getpid()) + ".json");
    for (const Case& c : cases) {
        // Registry, runtime and manager are new for each row, so a row without audio cannot find
        // the service set up by an earlier one.
        ComponentRegistry registry;
        registry.add<Bell>();
        Runtime runtime{registry};
        RecordingAudioBackend backend;
        AudioManager manager{backend};
        manager.loadSounds(test::audioTestLibrary());
        // Declared after the runtime and manager it refers to, so it is destroyed before them. It
        // stays empty in the row without audio.
        std::optional<AudioSystem> system;
        if (c.audio) system.emplace(runtime, manager);
        std::ofstream(file) << R"({"objects": [{"name": "Bell", "components": [{"type": "Bell", "fields": {"sound": ")"
                            << c.sound << R"("}}]}]})";
        LogCapture capture;
        // Echo is off only during the load, to keep the log lines of expected failures out of the
        // test output.
        Log::setEcho(false);
        const auto op = runtime.sceneLoader().loadFile(file);
        Log::setEcho(true);
        if (*c.error == '\0') {
            EXPECT_TRUE(op->succeeded()) << c.sound << ": " << op->error();
        } else {
            EXPECT_FALSE(op->succeeded()) << c.sound;
            // Searches within the error, since the file's directory may come before its name.
            EXPECT_NE(op->error().find(file.filename().string() + ": " + c.error), std::string::npos) << op->error();
        }
    }
}

} // namespace
} // namespace dusk
