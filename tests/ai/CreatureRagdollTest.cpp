/*
 * Shoots the creature built from its template and checks how it falls, lies and gets up again. The
 * fixture writes a state graph and a scene into a temporary folder, loads them and lets half a
 * second pass; each test then calls Disparado and steps the runtime in frames of 0.05 s. The fall
 * is judged by the bodies' kinematic flags, the distances between bones and the heights above the
 * floor, while a counting implementation of the game link shows how often the creature reported
 * the shot.
 */
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "GraphFixture.h"
#include "TestKinds.h"
#include "ai/AiAssetLibrary.h"
#include "ai/AiComponents.h"
#include "ai/State.h"
#include "ai/StateController.h"
#include "core/CoreComponents.h"
#include "core/GameGestorLink.h"
#include "game/GameComponents.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavComponents.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/LinkTable.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"
#include "support/TempDir.h"

namespace aitest {
namespace {

// Counts the two calls a shot makes on the game link, so a test can tell one report from two and
// not just that a report was made.
struct GameGestorCalls : GameGestorLink, dusk::Lifetime {
    int finalMalo = 0;
    int cambiarAudio = 0;
    void MarcaFinalMalo() override { ++finalMalo; }
    void PermiteCambiarAudio() override { ++cambiarAudio; }
};

// Paths are relative to the creature's root and serve three uses: they fill ragdollJoints in the
// scene, they look up the transforms, and their number is what allKinematic expects. A bone added
// here changes all three together.
const char* const kBones[] = {"Hips", "Hips/Chest", "Hips/Chest/Neck", "Hips/Chest/ArmL", "Hips/Chest/ArmL/Elbow",
                              "Hips/Chest/ArmR", "Hips/Chest/ArmR/Elbow", "Hips/LegL", "Hips/LegL/Knee",
                              "Hips/LegR", "Hips/LegR/Knee"};

// The real creature body (template, clips, controller) on a floor, with the
// test graph for a brain and the house's ragdoll list.
class CreatureRagdoll : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    // The component types and the test kinds are registered before SetUp loads anything, because
    // the scene and the graph name them as text. The services and the game link are in place by
    // then too, so components can reach them from their first frame.
    CreatureRagdoll() {
        registerCoreComponents(registry);
        registerGameComponents(registry);
        registerNavComponents(registry);
        dusk::registerPhysicsComponents(registry);
        dusk::registerRenderComponents(registry);
        dusk::registerAnimComponents(registry);
        registerAiComponents(registry);
        registerTestKinds(library.kinds());
        const std::filesystem::path content = DUSK_CONTENT_DIR;
        runtime.layers().loadNames(content / "physics" / "layers.json");
        materials.load(content / "render" / "materials.json", content);
        runtime.setService(&materials);
        runtime.setService(&library);
        runtime.links().provide<GameGestorLink>(gestor);
    }

    // Loading happens here and not in the constructor because ASSERT_TRUE needs a function
    // returning void; when it fails in SetUp, the test body does not run. The graph file is
    // written first since the scene refers to it by name.
    void SetUp() override {
        std::ofstream(dir / "creature.json") << graphFixture().dump(2);
        nlohmann::json ragdoll = nlohmann::json::array();
        for (const char* bone : kBones) ragdoll.push_back({{"rb", bone}});
        // The floor box is 1 thick and centred at y -0.5, so its top lies at y 0. The height
        // checks in the tests measure against that.
        const nlohmann::json scene = {
            {"scene", "ragdoll"},
            {"include", {"templates/creature.json"}},
            {"objects",
             {{{"name", "Waypoints"},
               {"children",
                {{{"name", "Home"}, {"components", {{{"type", "WayPoint"}}}}},
                 {{"name", "Back"}, {"position", {4, 0, 0}}, {"components", {{{"type", "WayPoint"}}}}},
                 {{"name", "Far"}, {"position", {-4, 0, 4}}, {"components", {{{"type", "WayPoint"}}}}}}}},
              {{"name", "Floor"}, {"layer", "Floor"}, {"position", {0, -0.5, 0}},
               {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {20, 1, 20}}}}}}}},
              {{"template", "Creature"},
               {"name", "Ghoul"},
               {"components",
                {{{"type", "NavMeshAgent"}},
                 {{"type", "StateController"},
                  {"fields",
                   {{"graph", "creature.json"},
                    {"trapoBox", "Hips/Chest/Trapo"},
                    {"blockTRapo", "BlockTrapo"},
                    {"ragdollJoints", ragdoll}}}}}}}}}};
        std::ofstream(dir / "ragdoll.json") << scene.dump(1);
        auto op = runtime.sceneLoader().loadFile(dir / "ragdoll.json");
        ASSERT_TRUE(op->succeeded()) << op->error();
        ghoul = runtime.find("/Ghoul");
        creature = ghoul->getComponent<StateController>();
        creature->aiActive = true; // as the day's start leaves it
        for (const char* path : kBones) {
            // Each bone's rest length is the length of its offset from its parent bone. Hips is
            // left out because its parent is the creature itself, to which no bone joins it, so
            // its distance may change freely in a fall.
            if (std::string(path) != "Hips") rest_[path] = glm::length(bone(path).localPosition());
        }
        frames(10);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) runtime.frame(kFrame);
    }
    dusk::Transform& bone(const char* path) const { return *ghoul->transform().find(path); }
    // True only if every listed body exists and has the asked state, and the list has as many
    // entries as kBones. The count keeps an empty list from passing, as the loop alone would
    // accept it.
    bool allKinematic(bool kinematic) const {
        for (const RagDollElement& e : creature->ragdollJoints) {
            if (!e.rb || e.rb->isKinematic() != kinematic) return false;
        }
        return creature->ragdollJoints.size() == std::size(kBones);
    }
    // How far any bone has moved from where its joint holds it on its parent
    // bone's body (the bones are rigid, so their distance is fixed while joined).
    float widestBoneGap() const {
        float gap = 0.0f;
        for (const auto& [path, rest] : rest_) {
            const dusk::Transform& b = bone(path.c_str());
            // World distance is compared with the local rest length, which holds while the parents
            // are not scaled. A bone resting 0.3 from its parent and now 0.35 away gives a gap of
            // 0.05, as does one at 0.25.
            gap = std::max(gap, std::abs(glm::distance(b.position(), b.parent()->position()) - rest));
        }
        return gap;
    }

    // The order of these members matters: library takes dir, runtime takes registry, and physics
    // and animation take runtime. Members are built from top to bottom and destroyed from bottom
    // to top, so both systems are gone before the runtime they work on.
    std::filesystem::path dir = dusk::test::tempDir("ai-creature-ragdoll");
    dusk::ComponentRegistry registry;
    dusk::MaterialLibrary materials;
    AiAssetLibrary library{dir};
    dusk::Runtime runtime{registry};
    dusk::PhysicsSystem physics{runtime, dusk::LayerMatrix{}};
    dusk::AnimationSystem animation{runtime, DUSK_CONTENT_DIR};
    GameGestorCalls gestor;
    dusk::SceneObject* ghoul = nullptr;
    StateController* creature = nullptr;
    std::map<std::string, float> rest_;
};

TEST_F(CreatureRagdoll, AShotKnocksItDownLimpAndASecondShotWhileDownDoesNothing) {
    ASSERT_TRUE(allKinematic(true));
    // Taken before the shot, as the later check wants a drop of more than 0.25 from the standing
    // height and not a fixed height.
    const float hipsStart = bone("Hips").position().y;
    creature->Disparado();
    EXPECT_EQ(creature->currentState, creature->StCinema);
    EXPECT_TRUE(creature->hasFiredOne);
    EXPECT_TRUE(creature->cogidoTrapo);
    EXPECT_TRUE(allKinematic(false));
    EXPECT_FALSE(creature->animator->enabled());
    EXPECT_FALSE(creature->agent->enabled());
    EXPECT_EQ(gestor.finalMalo, 1);
    EXPECT_EQ(gestor.cambiarAudio, 1);
    // The rag fell off and its blocker went.
    dusk::SceneObject* rag = runtime.find("/Trapo");
    // The rag is configured as Hips/Chest/Trapo under the creature, so finding it at the scene
    // root proves that it was detached and not just hidden.
    ASSERT_NE(rag, nullptr);
    EXPECT_FALSE(runtime.find("/Ghoul/BlockTrapo")->activeSelf());

    float widest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        // The gap is sampled after every frame of the 3 s fall, so a joint that stretches for a
        // moment and then recovers is still caught.
        widest = std::max(widest, widestBoneGap());
        // The second shot comes after 11 frames, about 0.55 s into the fall. Both counters must
        // still read 1 afterwards.
        if (i == 10) creature->Disparado(); // while down: nothing
    }
    EXPECT_LT(widest, 0.15f);
    EXPECT_EQ(gestor.finalMalo, 1);
    EXPECT_EQ(gestor.cambiarAudio, 1);
    // Collapsed: the hips lie low on the floor, above it, not through it.
    EXPECT_LT(bone("Hips").position().y, hipsStart - 0.25f);
    EXPECT_GT(bone("Hips").position().y, 0.0f);
    EXPECT_LT(rag->transform().position().y, 0.3f);
}

TEST_F(CreatureRagdoll, ItStandsUpAfterFortySecondsAndAFurtherShotDropsNoSecondRag) {
    creature->Disparado();
    // 39.5 s is about 790 frames, just short of the forty seconds. The 20 frames after it add 1 s,
    // so the return is pinned between 39.5 s and 40.5 s.
    frames(static_cast<int>(39.5f / kFrame));
    EXPECT_EQ(creature->currentState, creature->StCinema);
    frames(20);
    ASSERT_NE(creature->currentState, nullptr);
    EXPECT_EQ(creature->currentState->name, "Pose");
    EXPECT_FALSE(creature->hasFiredOne);
    EXPECT_TRUE(allKinematic(true));
    EXPECT_TRUE(creature->animator->enabled());
    EXPECT_TRUE(creature->agent->enabled());

    // The rag is looked up before the second shot and this same transform is checked afterwards,
    // which shows that the detached one was left alone.
    dusk::Transform& rag = runtime.find("/Trapo")->transform();
    creature->Disparado();
    EXPECT_EQ(creature->currentState, creature->StCinema);
    EXPECT_TRUE(allKinematic(false));
    EXPECT_EQ(gestor.finalMalo, 2);
    frames(20);
    // The one rag lies where it fell: nothing was taken off the body again.
    EXPECT_EQ(rag.parent(), nullptr);
    EXPECT_FALSE(runtime.find("/Ghoul/BlockTrapo")->activeSelf());
}

TEST_F(CreatureRagdoll, AfterTheGameEndsAShotCreatureStaysDown) {
    // False is the value that keeps the creature down: the test above leaves the field as loaded
    // and the creature gets up. The 45 s run here goes 5 s past that moment.
    creature->cantReturn = false;
    creature->Disparado();
    frames(static_cast<int>(45.0f / kFrame));
    EXPECT_EQ(creature->currentState, creature->StCinema);
    EXPECT_TRUE(allKinematic(false));
}

} // namespace
} // namespace aitest
