/*
 * Checks what the creature sees and what it does about it. The early tests call a single decision
 * or action on a freshly loaded scene and read the flags, chase target and agent destination it
 * leaves; a later one runs a whole graph from patrol to kill. The last two cover the easiest
 * level, where sight is off and a timer sends the creature to the player after twenty seconds out
 * of view. That timer is driven first by direct calls and then by a real camera and render world.
 */
#include "SightFixture.h"
#include "ai/ChaseAction.h"
#include "ai/LookChase.h"
#include "ai/LookDecision.h"
#include "ai/PointAction.h"
#include "ai/VisibleLord.h"
#include "platform/base/Log.h"
#include "platform/nav/NavTypes.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderVisibility.h"
#include "platform/render/RenderWorld.h"

#include <glm/gtc/quaternion.hpp>

namespace aitest {
namespace {

TEST_F(SightTest, LookDecisionSeesThePlayerOnlyInReachAndInView) {
    struct Case {
        const char* what;
        int difficulty;
        glm::vec3 player;
        bool withWall;
        bool seen;
        bool mayHide;
    };
    // Distances are chosen around a lookRange of 6, with +Z ahead: 4.5 is inside and 8 is beyond.
    // The player at (5, 1, 1) is about 5.1 away on the ground, so within range, but some 79
    // degrees off to the side, so only the angle rules them out. Hiding is allowed only in the
    // wall case; merely being out of range or out of view does not grant it.
    const Case cases[] = {
        {"ahead in plain view", 1, {0, 1, 4.5f}, false, true, false},
        {"ahead behind a wall", 1, {0, 1, 4.5f}, true, false, true},
        {"to the side, out of the view cone", 1, {5, 1, 1}, false, false, false},
        {"ahead beyond lookRange", 1, {0, 1, 8}, false, false, false},
        {"right behind, in close contact", 1, {0, 1, -2}, false, true, false},
        {"in plain view on the floor above", 1, {0, 3.5f, 4.5f}, false, false, false},
        {"in plain view on the easiest level", 0, {0, 1, 4.5f}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadSight(c.difficulty, c.player, c.withWall ? wall({0, 1, 2.5f}) : "");
        // The cases mean what they say only with this range, so a changed difficulty setting stops
        // the test here instead of giving puzzling results below.
        ASSERT_EQ(creature->lookRange, 6);
        LookDecision look;
        look.fieldOfViewRange = 45.0f;
        EXPECT_EQ(look.Decide(*creature), c.seen);
        EXPECT_EQ(creature->playerDetected, c.seen);
        EXPECT_EQ(gestor->mePuedoEsconde, c.mayHide);
        if (c.seen) {
            // The target lies 0.8 below the player's centre, so a player at y 1 gives a target at
            // y 0.2. The agent's destination is checked at ground height with a looser 0.3.
            EXPECT_NEAR(glm::distance(creature->chaseTarget, c.player - glm::vec3(0, 0.8f, 0)), 0.0f, 1e-4f);
            EXPECT_NEAR(glm::distance(agent->destination(), glm::vec3(c.player.x, 0, c.player.z)), 0.0f, 0.3f);
        }
    }
}

TEST_F(SightTest, LookChaseKeepsSeeingUntilItReachesItsDestinationUnseen) {
    loadSight(1, {0, 1, 4});
    LookChase chase;
    // The speed is fixed because the expected log line contains it as 3.5.
    agent->setSpeed(3.5f);
    // The path status ends the log line, so it is read before Decide runs. The capture must also
    // exist by then to catch the message.
    const std::string status = dusk::navPathStatusName(agent->pathStatus());
    dusk::LogCapture log;
    EXPECT_TRUE(chase.Decide(*creature));
    EXPECT_TRUE(log.contains("veo al Player3.5 stoped Falseen nav mes " + status)) << "the sight line, word for word";
    EXPECT_EQ(chase.namehit, "Player");
    EXPECT_NEAR(agent->destination().z, 4.0f, 0.3f) << "the chase heads for the feet";

    // The player steps behind the creature: still chased until it arrives.
    runtime.find("/Player")->transform().setPosition({0, 1, -4});
    frame();
    EXPECT_TRUE(chase.Decide(*creature));
    // Making its own position the destination stands in for arriving. With the player still
    // behind, nothing is left to keep the chase going and the decision turns false.
    agent->setDestination(creature->transform().position());
    frame();
    EXPECT_FALSE(chase.Decide(*creature));
}

TEST_F(SightTest, TheKillNeedsBothShouldersAndTheAttackRange) {
    struct Case {
        const char* what;
        glm::vec3 player;
        bool kill;
    };
    // The attack range is 1, so 0.8 is inside and 1.8 outside. Both rays reach the player in
    // either case, which leaves distance as the only thing that decides the kill.
    for (const Case& c : {Case{"within reach", {0, 1, 0.8f}, true}, Case{"beyond attackRange", {0, 1, 1.8f}, false}}) {
        SCOPED_TRACE(c.what);
        loadSight(1, c.player);
        // Set by hand because no look decision runs in this test.
        creature->playerDetected = true;
        ChaseAction chase;
        chase.Act(*creature);
        EXPECT_TRUE(chase.CanTotalSee(*creature)) << "both rays reach the player's box";
        EXPECT_EQ(creature->atacando, c.kill);
    }
}

TEST_F(SightTest, TheTrackingRaySeesThePlayerOrLetsThemHide) {
    for (const bool withWall : {false, true}) {
        SCOPED_TRACE(withWall ? "behind a wall" : "in plain view");
        loadSight(1, {0, 1, 4.5f}, withWall ? wall({0, 1, 2.5f}) : "");
        // Starts as the opposite of the expected result in both cases, so the test fails if Act
        // leaves the flag untouched.
        creature->playerDetected = withWall;
        PointAction track;
        track.Act(*creature);
        EXPECT_EQ(creature->playerDetected, !withWall);
        EXPECT_EQ(gestor->mePuedoEsconde, withWall);
        if (!withWall) {
            EXPECT_NEAR(creature->chaseTarget.y, 0.2f, 1e-4f) << "the target is the feet";
        }
    }
}

TEST_F(SightTest, APatrollingCreatureThatSeesThePlayerRunsToThemAndStartsTheKill) {
    nlohmann::json graph = graphFixture();
    // The graph leads from Pose to Patrol, on to Chase when the player is seen, and back to Patrol
    // when the chase loses them. Remain means staying in the present state. No transition leads to
    // the cinema state, so reaching it can only be the work of the kill.
    graph["decisions"]["Go"] = {{"kind", "ActiveStateDecision"}};
    graph["decisions"]["Look"] = {{"kind", "LookDecision"}, {"fieldOfViewRange", 45}};
    graph["decisions"]["Seen"] = {{"kind", "LookChase"}};
    graph["actions"]["Walk"] = {{"kind", "PatrolAction"}};
    graph["actions"]["Run"] = {{"kind", "ChaseAction"}};
    graph["states"]["Pose"] = {{"transitions", {{{"decision", "Go"}, {"trueState", "Patrol"}, {"falseState", "Remain"}}}}};
    graph["states"]["Patrol"] = {{"actions", {"Walk"}},
                                 {"transitions", {{{"decision", "Look"}, {"trueState", "Chase"}, {"falseState", "Remain"}}}}};
    graph["states"]["Chase"] = {{"actions", {"Run"}},
                                {"transitions", {{{"decision", "Seen"}, {"trueState", "Remain"}, {"falseState", "Patrol"}}}}};
    loadSight(1, {0, 1, 4.5f}, "", graph);
    creature->SetupAI();
    int frames = 0;
    // At 0.05 s a frame this allows 10 s, and the loop ends as soon as the kill takes over, so the
    // distance below is measured at that moment.
    for (; frames < 200 && creature->currentState != creature->StCinema; ++frames) frame();
    EXPECT_TRUE(creature->atacando);
    EXPECT_EQ(creature->currentState, creature->StCinema) << "the kill takes the creature over";
    EXPECT_LE(creature->GetDistancePlayer(creature->transform().position(), {0, 0, 4.5f}), 1.0f + 1e-3f)
        << "within attackRange";
    EXPECT_GT(frames, 10) << "it had to run there";
}

TEST_F(SightTest, OnTheEasiestLevelTwentyUnseenSecondsSendTheCreatureToThePlayer) {
    loadSight(0, {0, 1, 4.5f});
    creature->SetupAI();
    creature->TransitionToState(creature->StPatrol);
    auto* watch = runtime.find("/Creature/Body")->getComponent<VisibleLord>();
    ASSERT_EQ(watch->controller.get(), creature);

    // The visibility callbacks are called directly, as nothing is drawn in this test.
    watch->OnBecameInvisible();
    frame(300);
    watch->OnBecameVisible();
    EXPECT_FALSE(watch->buscoPlayer);
    // 15 s unseen and these 10 s add up to 25, more than the limit, so an unreset timer would have
    // sent the creature by now.
    frame(200);
    EXPECT_TRUE(gestor->sentTo.empty()) << "seen after 15 s: the watch starts over";

    watch->OnBecameInvisible();
    EXPECT_TRUE(watch->buscoPlayer);
    // 399 frames are 19.95 s and two more make 20.05 s, which places the order between those two
    // moments.
    frame(399);
    EXPECT_TRUE(gestor->sentTo.empty());
    frame(2);
    EXPECT_EQ(gestor->sentTo, std::vector<std::string>{"/Player"});
    EXPECT_FALSE(watch->buscoPlayer);
}

// The body drawn, and a camera a few metres behind the creature whose view
// of it the render pass reports.
class SeenBodyTest : public SightTest {
protected:
    SeenBodyTest() {
        dusk::registerRenderComponents(registry);
        runtime.setService(&world);
    }
    ~SeenBodyTest() override {
        // The render world goes before the runtime: its members leave it first.
        for (const char* root : {"/Creature", "/View"}) {
            // The destructor body runs before the members are destroyed, so the render world still
            // exists while these objects leave it. A root the test never loaded is skipped.
            if (dusk::SceneObject* o = runtime.find(root)) o->setActive(false);
        }
    }
    // Call it after loadSight, since it adds the mesh and renderer to the loaded body. The
    // renderer is given a pointer to skin, which lives in the fixture.
    void drawBody() {
        dusk::SceneObject* body = runtime.find("/Creature/Body");
        body->addComponent<dusk::MeshFilter>();
        body->addComponent<dusk::MeshRenderer>()->setSharedMaterial(&skin);
        watch = body->getComponent<VisibleLord>();
    }

    // World takes materials, and visibility takes world, so they are declared in that order.
    dusk::Material skin;
    dusk::MaterialLibrary materials;
    dusk::RenderWorld world{materials};
    dusk::RenderVisibility visibility{runtime, world};
    VisibleLord* watch = nullptr;
};

TEST_F(SeenBodyTest, TheCameraLookingAwayStartsTheWatch) {
    loadSight(0, {0, 1, 4.5f}, R"({ "name": "View", "position": [0, 1, -6], "components": [ { "type": "Camera" } ] },)");
    creature->SetupAI();
    creature->TransitionToState(creature->StPatrol);
    drawBody();
    frame(10);
    EXPECT_FALSE(watch->buscoPlayer) << "in view";

    // The camera stands behind the creature looking along +Z; half a turn about the vertical axis
    // puts the body out of view without moving anything else.
    runtime.find("/View")->transform().setRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    frame();
    EXPECT_TRUE(watch->buscoPlayer);
    // 390 frames are 19.5 s, still too early, and 15 more pass the twenty seconds.
    frame(390);
    EXPECT_TRUE(gestor->sentTo.empty());
    frame(15);
    EXPECT_EQ(gestor->sentTo, std::vector<std::string>{"/Player"});
}

} // namespace
} // namespace aitest
