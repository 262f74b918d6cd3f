/*
 * Builds a small playable world for the creature in a temporary folder: a baked floor, a scene, a
 * state graph and an animation controller, with sound going to a recording backend. A test calls
 * startCreature, which stores the difficulty, writes the graph, loads the scene and runs one
 * frame, then drives time with frame. The results are read from the public fields of the creature
 * and its agent, from the stance name, from the recorded plays and from the journal of calls.
 * Files must be on disk before the load that reads them, so the constructor writes the animation
 * files and each start writes the graph and the scene.
 */
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GraphFixture.h"
#include "TestKinds.h"
#include "ai/AiAssetLibrary.h"
#include "ai/AiComponents.h"
#include "ai/StateController.h"
#include "core/CoreComponents.h"
#include "game/GameComponents.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/base/SettingsStore.h"
#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavComponents.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavSystem.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"
#include "support/TempDir.h"

namespace aitest {

// The creature's stances as states of a small animation controller: the
// animation driver's triggers switch between them, so a test reads which
// stance the creature was last put in.
// The attack is a one-second clip with the kill's events: the blow at 0.4 s,
// the dark at 0.6 s and the landing at 0.8 s.
inline const char* const kStanceController = R"({
  "clips": "anim/still.clips.json",
  "parameters": { "enPose": "trigger", "andando": "trigger", "Correr": "trigger", "SaltoSuelo": "trigger",
                  "SaltoTecho": "trigger", "atacar": "trigger", "Suelo": { "type": "bool", "default": true },
                  "Crouched": "bool", "PlayerCrouched": "bool" },
  "default": "Pose",
  "states": { "Pose": {}, "Walk": {}, "Run": {}, "JumpUp": {}, "JumpDown": {}, "Attack": { "clip": "Strike" } },
  "anyState": [ { "to": "Pose", "conditions": ["enPose"] }, { "to": "Walk", "conditions": ["andando"] },
                { "to": "Run", "conditions": ["Correr"] }, { "to": "JumpUp", "conditions": ["SaltoSuelo"] },
                { "to": "JumpDown", "conditions": ["SaltoTecho"] }, { "to": "Attack", "conditions": ["atacar"] } ]
})";
// Strike does not loop, so one attack passes each event once. Counted in frames of 0.05 s, the
// events lie 8, 12 and 16 frames into the clip. This text is saved under the name that the
// controller's "clips" entry gives.
inline const char* const kStanceClips = R"({ "clips": {
  "Still": { "length": 1 },
  "Strike": { "length": 1, "loop": false, "events": [ { "time": 0.4, "operation": "SueltaCam" },
      { "time": 0.6, "operation": "MeteNegro" }, { "time": 0.8, "operation": "Aterriza" } ] } } })";

// The creature's animation: the stance controller and its driver.
inline const char* const kCreatureAnimation = R"(
      { "type": "Animator", "fields": { "controller": "anim/stances.controller.json" } },
      { "type": "AnimController",
        "fields": { "acciones": ["enPose", "andando", "Correr", "SaltoSuelo", "SaltoTecho", "atacar"] } },
      { "type": "JumpScare" },)";

// The tests tell sounds apart by name in the backend's record, for example jump12 for the leap to
// the ceiling and jump1 for the drop, so each needs its own entry even though they are all
// synthesized ticks.
inline const char* const kSounds = R"({
  "sampleRate": 22050,
  "sounds": { "error": { "clips": [ { "synth": "tick", "seed": 1 } ] },
              "jump1": { "clips": [ { "synth": "tick", "seed": 4 } ] }, "jump12": { "clips": [ { "synth": "tick", "seed": 5 } ] } },
  "music": { "crossfade": 0.5,
    "clips": { "Playing": { "synth": "tick", "seed": 2 }, "Chase": { "synth": "tick", "seed": 3 } } }
})";

// Two floors, z < 5 and z > 7.5, joined only by the two links; three
// waypoints, the sound manager, the enemy manager and the creature with its
// body. Frames run at a fixed 0.05 s.
inline std::string creatureScene(const std::string& graphFile) {
    // The text is cut twice, to put in the animation components and the graph's file name. The
    // animation block ends with a comma, so another component must follow it. Both links run from
    // z = 4.5 to z = 8.5 and so span the gap from 5 to 7.5, TunnelA at x = 6 and TunnelB at x =
    // -6. Their tags decide how the creature crosses, which is why a test can turn one into a
    // crawl by changing its tag.
    return R"({
  "scene": "escenaDark",
  "objects": [
    { "name": "Sonidos", "components": [ { "type": "SoundManager" } ] },
    { "name": "GestorIA", "components": [ { "type": "GestorIA", "fields": { "controller": "/Creature" } } ] },
    { "name": "Waypoints", "children": [
      { "name": "Home", "position": [0, 0, 0], "components": [ { "type": "WayPoint", "fields": { "waitTime": 2 } } ] },
      { "name": "Back", "position": [4, 0, 0], "components": [ { "type": "WayPoint" } ] },
      { "name": "Far", "position": [-4, 0, 4], "components": [ { "type": "WayPoint" } ] } ] },
    { "name": "TunnelA", "tag": "Techo", "children": [ { "name": "From", "position": [6, 0, 4.5] }, { "name": "To", "position": [6, 0, 8.5] } ],
      "components": [ { "type": "OffMeshLink", "fields": { "startTransform": "From", "endTransform": "To" } } ] },
    { "name": "TunnelB", "tag": "Suelo", "children": [ { "name": "From", "position": [-6, 0, 4.5] }, { "name": "To", "position": [-6, 0, 8.5] } ],
      "components": [ { "type": "OffMeshLink", "fields": { "startTransform": "From", "endTransform": "To" } } ] },
    { "name": "Creature", "position": [2, 0, 2], "children": [ { "name": "Body", "position": [0, 0.3, 0] } ], "components": [
      { "type": "NavMeshAgent" },)" + std::string(kCreatureAnimation) + R"(
      { "type": "StateController", "fields": { "graph": ")" +
           graphFile + R"(", "navTunel": "/TunnelA", "navTunel2": "/TunnelB", "doll": "Body" } } ] }
  ]
})";
}

class CreatureTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    // Component types, test kinds, settings and services are in place before a scene is loaded,
    // because the scene and its graph name them. No scene exists yet when the constructor ends; a
    // test or a derived fixture must load one before it uses creature, animator or agent.
    CreatureTest() {
        registerCoreComponents(registry);
        registerGameComponents(registry);
        registerNavComponents(registry);
        dusk::registerAnimComponents(registry);
        registerAiComponents(registry);
        registerTestKinds(library.kinds());
        runtime.setSettings(&settings);
        runtime.setService(&library);
        audio.loadSounds(*dusk::SoundLibrary::parse(kSounds, "sounds.json"));
        dusk::NavGeometry floor;
        // A box is given by its centre and half its size: -2.5 plus and minus 7.5 makes the first
        // floor run from z = -10 to z = 5, and 8.75 plus and minus 1.25 makes the second run from
        // 7.5 to 10. Both tops lie at y = 0, the height of the waypoints.
        floor.addBox({0, -0.5f, -2.5f}, {10, 0.5f, 7.5f}, 0.0f, dusk::kNavSurfaceFloor);
        floor.addBox({0, -0.5f, 8.75f}, {10, 0.5f, 1.25f}, 0.0f, dusk::kNavSurfaceFloor);
        std::string error;
        EXPECT_TRUE(nav.bake(floor, dusk::NavBuildSettings{}, error)) << error;
        std::filesystem::create_directories(dir / "anim");
        std::ofstream(dir / "anim" / "stances.controller.json") << kStanceController;
        std::ofstream(dir / "anim" / "still.clips.json") << kStanceClips;
        journal = &calls;
    }
    // The journal points at this fixture's calls vector, so it is cleared before that vector is
    // destroyed.
    ~CreatureTest() override { journal = nullptr; }

    // The file goes into the folder the asset library was built on, so loadScene can name it
    // without a path. Writing the same name again replaces the earlier graph.
    void writeGraph(const nlohmann::json& graph, const std::string& name = "creature.json") {
        std::ofstream(dir / name) << graph.dump(2);
    }

    // Loads the scene; "" on success, else the refusal.
    std::string loadScene(const std::string& graphFile = "creature.json") {
        // The scene is written anew on each load because the graph's file name is part of its
        // text. The three pointers below are renewed only on success; after a refusal they keep
        // their earlier values, so check the returned text first.
        std::ofstream(dir / "escenaDark.json") << creatureScene(graphFile);
        auto op = runtime.sceneLoader().loadFile(dir / "escenaDark.json");
        if (!op->succeeded()) return op->error();
        creature = runtime.find("/Creature")->getComponent<StateController>();
        animator = runtime.find("/Creature")->getComponent<dusk::Animator>();
        agent = runtime.find("/Creature")->getComponent<dusk::NavMeshAgent>();
        return "";
    }
    // The difficulty is stored before the load, so the creature finds it when it comes up. The
    // closing frame lets the scene's components run once before the test looks at them. A test may
    // call this again to begin another case with a newly loaded scene and new pointers.
    void startCreature(int difficulty, const nlohmann::json& graph = graphFixture()) {
        settings.setInt("Dificil", difficulty);
        writeGraph(graph);
        ASSERT_EQ(loadScene(), "");
        frame();
    }
    // Game time moves only through here, so counts turn straight into seconds: 20 frames are one
    // second at normal time scale.
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.frame(kFrame);
    }
    State* state(const char* name) const { return creature->graph.graph->state(name); }
    size_t musicStarts(const char* clip) const { return backend.playsOf(clip).size(); }
    size_t playsOf(const char* sound) const { return backend.playsOf(sound).size(); }
    const std::string& stance() const { return animator->currentStateName(); }

    // Members are built in this order and destroyed in reverse. The folder comes first because
    // settings, library, navigation and animation take paths from it. Settings and library precede
    // the runtime that holds pointers to them, and the backend precedes the audio manager that
    // refers to it.
    std::filesystem::path dir = dusk::test::tempDir("ai-creature");
    dusk::SettingsStore settings{dir / "settings.json"};
    dusk::ComponentRegistry registry;
    AiAssetLibrary library{dir};
    dusk::Runtime runtime{registry};
    dusk::RecordingAudioBackend backend;
    dusk::AudioManager audio{backend};
    dusk::AudioSystem audioSystem{runtime, audio};
    dusk::NavSystem nav{runtime, dir / "navcache"};
    dusk::AnimationSystem animation{runtime, dir};
    std::vector<std::string> calls;
    StateController* creature = nullptr;
    dusk::Animator* animator = nullptr;
    dusk::NavMeshAgent* agent = nullptr;
};

} // namespace aitest
