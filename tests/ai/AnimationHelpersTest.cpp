/*
 * Tests two small animation helpers in a real scene: RandomPose, called by a state machine as it
 * enters its idle states, and MoveFromAtoB, which carries an object to a goal. The fixture writes
 * clips, controller and scene to a temporary folder and loads them, and the tests then advance the
 * runtime in steps of 0.05 s.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "ai/AiComponents.h"
#include "ai/MoveFromAtoB.h"
#include "ai/RandomPose.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"
#include "support/TempDir.h"

namespace {

// An idle machine whose enter callback picks the pose, and a mover.
class AnimationHelpersTest : public ::testing::Test {
protected:
    // Component types are registered and the animation files written before the scene is loaded,
    // since the scene refers to both by name.
    AnimationHelpersTest() {
        dusk::registerAnimComponents(registry);
        registerAiComponents(registry);
        std::filesystem::create_directories(dir / "anim");
        std::ofstream(dir / "anim" / "c.clips.json") << R"({ "clips": { "Still": { "length": 1 } } })";
        std::ofstream(dir / "anim" / "idle.controller.json") << R"({
  "clips": "anim/c.clips.json", "parameters": { "idleAnimID": "int", "again": "trigger", "walk": "trigger" },
  "default": "Idles",
  "states": { "Walk": {} },
  "machines": { "Idles": { "default": "Pose0", "onEnter": [ { "operation": "PickPose" } ],
                           "states": { "Pose0": {}, "Pose1": {} } } },
  "anyState": [ { "to": "Idles", "conditions": ["again"] }, { "to": "Walk", "conditions": ["walk"] } ] })";
        std::ofstream(dir / "scene.json") << R"({ "scene": "s", "objects": [
  { "name": "Body", "components": [ { "type": "Animator", "fields": { "controller": "anim/idle.controller.json" } },
                                    { "type": "RandomPose", "fields": { "m_stateIDArray": [3, 5, 9] } } ] },
  { "name": "Goal", "position": [4, 0, 0] },
  { "name": "Mover", "components": [ { "type": "MoveFromAtoB",
      "fields": { "TransformDestino": "/Goal", "UsarTiempo": false, "Velocidad": 2 } } ] } ] })";
        // A fixed seed makes the picks the same on every run.
        runtime.random().reseed(5);
        // EXPECT is used because GoogleTest's ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(runtime.sceneLoader().loadFile(dir / "scene.json")->succeeded());
        animator = runtime.find("/Body")->getComponent<dusk::Animator>();
    }

    // Members are built in the order declared: the folder and registry must exist before the
    // runtime and animation system that take them.
    std::filesystem::path dir = dusk::test::tempDir("ai-anim-helpers");
    dusk::ComponentRegistry registry;
    dusk::Runtime runtime{registry};
    dusk::AnimationSystem animation{runtime, dir};
    dusk::Animator* animator = nullptr;
};

TEST_F(AnimationHelpersTest, EnteringTheIdleMachinePicksOneOfTheListedPosesFromTheGamesRandomSource) {
    std::set<int> picked;
    for (int i = 0; i < 40; ++i) {
        // The machine has to be left before it can be entered again, so each round spends one
        // frame going to Walk and one coming back, which runs PickPose.
        animator->SetTrigger("walk");
        runtime.frame(0.05f);
        animator->SetTrigger("again");
        runtime.frame(0.05f);
        picked.insert(animator->GetInteger("idleAnimID"));
    }
    // With even picks, the chance that 40 rounds miss one of the three poses is below one in a
    // million.
    EXPECT_EQ(picked, (std::set<int>{3, 5, 9}));
}

TEST_F(AnimationHelpersTest, TheMoverReachesItsGoalAtItsSpeedAndStaysThere) {
    dusk::Transform& mover = runtime.find("/Mover")->transform();
    for (int i = 0; i < 21; ++i) runtime.frame(0.05f);  // one second after its start
    // One frame starts the mover and 20 more make one second, so at speed 2 it stands near 2. The
    // tolerance is just over one frame's travel, 0.1.
    EXPECT_NEAR(mover.position().x, 2.0f, 0.11f);
    // Two more seconds would carry it to about 6 if it did not stop, so the exact 4 below shows
    // that it halts on the goal.
    for (int i = 0; i < 40; ++i) runtime.frame(0.05f);
    EXPECT_FLOAT_EQ(mover.position().x, 4.0f);
}

} // namespace
