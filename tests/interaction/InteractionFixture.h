/*
 * Gives the interaction tests a runtime they can drive by hand: scenes come from JSON text, time
 * moves in fixed frames, and sounds, scene events and noises are recorded for the checks. The
 * constructor registers component types and connects the services, and derived fixtures add their
 * own types before the first load. A test then calls load(), advances with step() and reads the
 * results through get(), notes() and plays(). Files go to a folder named after the process, so
 * test processes running side by side do not overwrite each other's.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/GestorIALink.h"
#include "interaction/InteractionComponents.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/base/Localization.h"
#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/Transform.h"
#include "support/LinkProbe.h"

namespace veldrift::test {

// Records the calls scene events make: "Note" with a word.
struct EventProbe : dusk::Component {
    DUSK_COMPONENT(EventProbe)
    static void describe(dusk::TypeBuilder<EventProbe>& t) { t.operation("Note", &EventProbe::Note); }
    // Keeps order and repeats, so a comparison with the whole list also catches an event that
    // fired twice.
    void Note(const std::string& what) { notes.push_back(what); }
    std::vector<std::string> notes;
};

// The enemy manager, which the game does not have yet: the places of the
// noises it hears, and whether it lets the player hide.
struct GestorIAProbe : dusk::test::LinkProbe<GestorIALink> {
    DUSK_COMPONENT(GestorIAProbe)
    static void describe(dusk::TypeBuilder<GestorIAProbe>&) {}
    // Stores the path as text at the moment of the call, so moving or removing the object later
    // does not change the record.
    void Investigando(dusk::Transform& quienPos) override { noises.push_back(quienPos.path()); }
    bool PuedeEsconderse() const override { return mayHide; }
    std::vector<std::string> noises;
    bool mayHide = true;
};

// A small scene of interactables with real physics, audio that records
// what it plays, and English texts for a few terms. Frames are 0.02 s.
class InteractionFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    InteractionFixture() {
        dusk::Log::setEcho(false);
        registerInteractionComponents(registry);
        dusk::registerPhysicsComponents(registry);
        registry.add<EventProbe>();
        registry.add<GestorIAProbe>();
        runtime.layers().loadNames(std::filesystem::path(DUSK_CONTENT_DIR) / "physics" / "layers.json");
        runtime.setService(&audio);
        runtime.setSettings(&settings);
        runtime.setLocalization(&texts);
        // The sounds the scenes refer to by name, each with one synthesized clip. "Open" is the
        // one marked spatial.
        auto sounds = dusk::SoundLibrary::parse(R"({ "sounds": {
            "Grab": { "clips": [ { "synth": "chime" } ] }, "Place": { "clips": [ { "synth": "chime" } ] },
            "Thud": { "clips": [ { "synth": "chime" } ] }, "Open": { "clips": [ { "synth": "chime" } ], "spatial": true },
            "Shut": { "clips": [ { "synth": "chime" } ] }, "Nope": { "clips": [ { "synth": "chime" } ] },
            "SitDown": { "clips": [ { "synth": "chime" } ] }, "StandUp": { "clips": [ { "synth": "chime" } ] } } })",
                                                "test-sounds.json");
        audio.loadSounds(*sounds);
    }

    // Loads a scene from its "objects" array text (and optional templates).
    void load(const std::string& objects, const std::string& templates = "{}") {
        const auto file = tempDir() / ("interaction-" + std::to_string(::getpid()) + ".json");
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // on disk before the loader opens the file. The "Log" object goes into each scene for
        // notes() and the event helpers to find.
        std::ofstream(file) << R"({ "scene": "escenaDark", "templates": )" << templates
                            << R"(, "objects": [ { "name": "Log", "components": [ { "type": "EventProbe" } ] }, )"
                            << objects << "] }";
        auto op = runtime.sceneLoader().loadFile(file);
        // A failed assertion leaves this function alone; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(op->succeeded()) << op->error();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.frame(kFrame);
    }

    template <class T>
    T* get(std::string_view path) {
        dusk::SceneObject* o = runtime.find(path);
        return o != nullptr ? o->getComponent<T>() : nullptr;
    }
    const std::vector<std::string>& notes() { return get<EventProbe>("/Log")->notes; }
    int plays(std::string_view sound) const { return static_cast<int>(audioBackend.playsOf(sound).size()); }

    // An event field bound to the probe: "Note" with `word`.
    static std::string note(const std::string& word) {
        return R"([ { "target": "/Log", "component": "EventProbe", "operation": "Note", "argument": ")" + word +
               R"(" } ])";
    }

    static std::filesystem::path tempDir() {
        const char* base = std::getenv("DUSK_TEST_TMP");
        auto dir = std::filesystem::path(base != nullptr ? base : "/tmp") / ("interaction-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }
    // Each test starts from no stored settings (the language among them).
    static std::filesystem::path freshSettingsFile() {
        const auto file = tempDir() / "settings.json";
        std::filesystem::remove(file);
        return file;
    }
    static std::filesystem::path textFolder() {
        auto dir = tempDir() / "text";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "English.json") << R"({ "language": "English", "terms": {
            "useLock": "Open the lock", "closeLock": "Close the lock", "lockedTxt": "It is locked",
            "keyName": "Rusty key", "sitHint": "Sit down", "standHint": "Stand up", "lookNote": "A note" } })";
        // Spanish has a single term, unlike the English table.
        std::ofstream(dir / "Spanish.json") << R"({ "language": "Spanish", "terms": { "keyName": "Llave oxidada" } })";
        return dir;
    }

    // Members are built in this order and destroyed in reverse, and the order matters: texts needs
    // settings, audio needs its backend, runtime needs the registry, and physics needs the runtime
    // and goes before it.
    dusk::LogCapture log;
    dusk::ComponentRegistry registry;
    dusk::SettingsStore settings{freshSettingsFile()};
    dusk::Localization texts{textFolder(), settings};
    dusk::RecordingAudioBackend audioBackend;
    dusk::AudioManager audio{audioBackend};
    dusk::Runtime runtime{registry};
    dusk::PhysicsSystem physics{runtime};
};

} // namespace veldrift::test
