/*
 * Loads the creature's template from the content folder into a runtime of its own and gives its
 * animation driver a controller to read, so a test can change that controller and watch the
 * animator respond. The constructor prepares registry, layers and materials, SetUp loads the scene
 * and wires the brain, and the test then moves time on with frames or settle. The tests share no
 * scene, since each gets a new fixture object.
 */
#pragma once

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ai/AiComponents.h"
#include "ai/AnimController.h"
#include "ai/EnemyStats.h"
#include "ai/StateController.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavComponents.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"
#include "support/TempDir.h"

namespace aitest {

// The creature's real body, clips and controller from the content folder,
// with a stand-in brain: a controller holding the difficulty, the stats and
// the agent that the animation driver reads.
class CreatureBody : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    CreatureBody() {
        dusk::registerRenderComponents(registry);
        dusk::registerAnimComponents(registry);
        registerNavComponents(registry);
        dusk::registerPhysicsComponents(registry);
        registerAiComponents(registry);
        const std::filesystem::path content = DUSK_CONTENT_DIR;
        runtime.layers().loadNames(content / "physics" / "layers.json");
        materials.load(content / "render" / "materials.json", content);
        runtime.setService(&materials);
    }

    // The loading sits here and not in the constructor because ASSERT macros return from the
    // enclosing function, which a constructor does not allow. A fatal failure here also keeps the
    // test body from running on null pointers.
    void SetUp() override {
        std::ofstream(dir / "body.json") << R"({ "scene": "body", "include": [ "templates/creature.json" ],
            "objects": [ { "template": "Creature" } ] })";
        auto op = runtime.sceneLoader().loadFile(dir / "body.json");
        ASSERT_TRUE(op->succeeded()) << op->error();
        dusk::SceneObject* body = runtime.find("/Creature");
        ASSERT_NE(body, nullptr);
        anim = body->getComponent<AnimController>();
        animator = body->getComponent<dusk::Animator>();
        ASSERT_NE(anim, nullptr);
        ASSERT_NE(animator, nullptr);
        // The brain is an object beside the body, so the driver finds it only through miStCtrl,
        // set by hand below. The agent and stats are linked first, so the driver's first frame
        // with a brain already sees both.
        dusk::SceneObject* brainObject = runtime.createObject("Brain");
        agent = brainObject->addComponent<dusk::NavMeshAgent>();
        brain = brainObject->addComponent<StateController>();
        brain->agent = dusk::Ref<dusk::NavMeshAgent>(agent);
        brain->enemyStats = &stats;
        anim->miStCtrl = dusk::Ref<StateController>(brain);
        frames(1);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) runtime.frame(kFrame);
    }
    // Long enough for any cross-fade of the creature's controller to end.
    void settle() { frames(8); }

    // Declaration order matters: the runtime keeps a reference to the registry and a pointer to
    // the materials, so both stand before it and outlive it.
    std::filesystem::path dir = dusk::test::tempDir("ai-creature-body");
    dusk::ComponentRegistry registry;
    dusk::MaterialLibrary materials;
    dusk::Runtime runtime{registry};
    dusk::AnimationSystem animation{runtime, DUSK_CONTENT_DIR};
    EnemyStats stats{.name = "Test", .walkSpeed = 1.5f, .runSpeed = 4.5f};
    AnimController* anim = nullptr;
    dusk::Animator* animator = nullptr;
    StateController* brain = nullptr;
    dusk::NavMeshAgent* agent = nullptr;
};

} // namespace aitest
