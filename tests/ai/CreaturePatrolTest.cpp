/*
 * Runs the creature's real patrol, investigation, scan and wait kinds on the small test floor. The
 * first two tests let the whole state graph drive the creature and watch where it goes. The others
 * call a single action or decision directly on the creature; two of these switch aiActive off so
 * that the controller does not interfere. All of them begin with startPatrol, which leaves the
 * creature in patrol with a player in the scene.
 */
#include "CreatureFixture.h"
#include "ai/ActionPatrolDone.h"
#include "ai/CreatureKinds.h"
#include "ai/PatrolAction.h"
#include "ai/PatrolWriter.h"
#include "ai/ScanDecision.h"
#include "ai/WaitDecision.h"
#include "platform/base/MathUtil.h"
#include "core/VeliPlayer.h"

namespace aitest {
namespace {

using nlohmann::json;

class CreaturePatrolTest : public CreatureTest {
protected:
    // The real kinds must be known to the library before the graph is loaded, because patrolGraph
    // names them.
    CreaturePatrolTest() { registerCreatureKinds(library.kinds()); }

    // Out of the pose at once into an ordered patrol; investigating walks.
    static json patrolGraph() {
        // Starts from the common graph and replaces only what patrolling needs. Both outcomes of
        // Arrived lead to Remain, so the decision never changes the state; it is there for its
        // effect of moving nextWayPoint on when the creature arrives.
        json graph = graphFixture();
        graph["decisions"]["Go"] = {{"kind", "ActiveStateDecision"}};
        graph["decisions"]["Arrived"] = {{"kind", "ActionPatrolDone"}, {"randomPatrol", false}};
        graph["actions"]["Walk"] = {{"kind", "PatrolAction"}};
        graph["actions"]["GoLook"] = {{"kind", "InvesAction"}};
        graph["states"]["Pose"] = json::parse(R"({ "transitions": [ { "decision": "Go", "trueState": "Patrol", "falseState": "Remain" } ] })");
        graph["states"]["Patrol"] = json::parse(R"({ "actions": ["Walk"], "transitions": [ { "decision": "Arrived", "trueState": "Remain", "falseState": "Remain" } ] })");
        graph["states"]["Invest"] = json::parse(R"({ "actions": ["GoLook"] })");
        return graph;
    }

    // Distances on the floor are measured only while a player is in the scene.
    void startPatrol() {
        // The player is added after the scene is loaded and before SetupAI. The frame that follows
        // lets the pose state take its transition, so the assertion also proves that the graph is
        // wired as intended. A loop may call this once per case to begin again.
        startCreature(0, patrolGraph());
        runtime.createObject("Player")->addComponent<veldrift::VeliPlayer>();
        agent->setStoppingDistance(0.2f);
        creature->SetupAI();
        frame();
        ASSERT_EQ(creature->currentState, creature->StPatrol);
    }

    glm::vec3 waypoint(int i) const { return creature->WayPointBase[static_cast<size_t>(i)]->position(); }
};

TEST_F(CreaturePatrolTest, AnOrderedPatrolVisitsTheWaypointsInTurn) {
    startPatrol();
    std::vector<int> reached;
    int next = creature->nextWayPoint;
    // The bound is 1200 frames, a minute of game time, and the loop ends early at four arrivals.
    // Four are needed to see the order wrap round: 0, 1, 2 and then 0 again.
    for (int i = 0; i < 1200 && reached.size() < 4; ++i) {
        frame();
        // An arrival shows only as a change of nextWayPoint, so next still holds the point just
        // reached when the distance is measured.
        if (creature->nextWayPoint == next) continue;
        // The point just left behind is where the creature stands.
        EXPECT_LT(glm::distance(creature->transform().position(), waypoint(next)), 0.5f) << "at waypoint " << next;
        reached.push_back(next);
        next = creature->nextWayPoint;
    }
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 0}));
}

// The second noise lies at z = 30, far beyond the floor's end at z = 10, so no complete path leads
// to it. Its limit of two frames tells an immediate return from a walk to the nearest edge.
TEST_F(CreaturePatrolTest, InvestigatingWalksToTheNoiseThenPatrolsAgain) {
    struct Case {
        const char* what;
        glm::vec3 noise;
        bool walksThere;
    };
    for (const Case c : {Case{"a reachable noise", {-4, 0, 3}, true}, Case{"a noise off the floor", {0, 0, 30}, false}}) {
        SCOPED_TRACE(c.what);
        startPatrol();
        dusk::SceneObject* noise = runtime.createObject("Noise");
        noise->transform().setPosition(c.noise);
        creature->Investiga(noise->transform());
        int frames = 0;
        for (; frames < 600 && creature->currentState == creature->StInvest; ++frames) frame();
        EXPECT_EQ(creature->currentState, creature->StPatrol);
        const float left = glm::distance(creature->transform().position(), c.noise);
        if (c.walksThere) {
            // The walk ends within 0.8 of the noise; the small addition only allows for float
            // rounding.
            EXPECT_LE(left, 0.8f + 1e-3f);
            EXPECT_GT(frames, 20);
        } else {
            EXPECT_LE(frames, 2) << "no full path: back to patrol at once";
        }
        EXPECT_NEAR(glm::distance(agent->destination(), waypoint(1)), 0.0f, 0.2f) << "patrol resumes at the second point";
    }
}

TEST_F(CreaturePatrolTest, RandomPatrolPicksAPointOtherThanTheLastAndStraysComeHome) {
    startPatrol();
    creature->WayPointBase = creature->WpSuelo;
    // This decision is built with its defaults, unlike the one in the graph, which turns the
    // random draw off. It is asked four times with no frame between, so the creature stands still
    // and each call makes a new draw.
    ActionPatrolDone arrival;
    std::vector<int> targets;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(arrival.Decide(*creature)) << "standing still counts as arrived";
        targets.push_back(creature->nextWayPoint);
    }
    EXPECT_EQ(targets, (std::vector<int>{0, 1, 0, 1})) << "with two points the draws alternate";

    creature->WayPointBase = creature->WpTecho;
    // Both indices lie outside the scene's three waypoints, numbered from 0: one is below the
    // first and the other just past the last. Either must lead back to point 0 before it is used
    // as an index.
    for (const int stray : {-1, 3}) {
        creature->nextWayPoint = stray;
        PatrolWriter writer;
        writer.Act(*creature);
        EXPECT_EQ(creature->nextWayPoint, 0);
        EXPECT_NEAR(glm::distance(agent->destination(), waypoint(0)), 0.0f, 0.2f) << "from " << stray;
    }
}

TEST_F(CreaturePatrolTest, ScanAndWaitStandStillForTheirTime) {
    startPatrol();
    // The decisions alone: the controller's own state and facing stand aside.
    creature->aiActive = false;
    // Without its path the agent has nowhere to go, so a turn measured below comes from the scan.
    agent->resetPath();
    frame();
    creature->stateTimeElapsed = 0.0f;
    const float startYaw = creature->transform().eulerAngles().y;
    ScanDecision scan;
    // Counting starts at 1 because the decision is asked once before the first frame passes;
    // frames therefore ends as the number of times it was asked, 60 for 3 s.
    int frames = 1;
    for (; !scan.Decide(*creature) && frames < 200; ++frames) frame();
    EXPECT_NEAR(frames, 60, 1) << "searchDuration 3 s at 0.05 s a frame";
    EXPECT_TRUE(agent->isStopped());
    // With a lookRange of 6 the creature turns 6 degrees a second, 18 in the 3 s. The angle
    // difference is used because a plain subtraction would be wrong when the yaw passes 360.
    EXPECT_NEAR(dusk::math::deltaAngle(startYaw, creature->transform().eulerAngles().y), 6.0f * 3.0f, 0.5f)
        << "turning lookRange degrees a second";

    // The elapsed time is set back by hand, or the wait would begin with the seconds the scan has
    // used.
    creature->stateTimeElapsed = 0.0f;
    creature->waitInPose = 1.0f;
    WaitDecision wait;
    frames = 1;
    for (; !wait.Decide(*creature) && frames < 200; ++frames) frame();
    EXPECT_NEAR(frames, 20, 1);
}

TEST_F(CreaturePatrolTest, APatrolPointOutOfReachIsSwappedForAnotherOne) {
    startPatrol();
    creature->aiActive = false;
    // Far is waypoint 2, and moving it to z = 30 puts it off the floor. The first Act only asks
    // for the path there; the second finds it incomplete and takes destPoint as the new target,
    // then draws another.
    runtime.find("/Waypoints/Far")->transform().setPosition({0, 0, 30});
    creature->nextWayPoint = 2;
    PatrolAction walk;
    walk.destPoint = 2;
    walk.Act(*creature);
    ASSERT_NE(agent->pathStatus(), dusk::NavPathStatus::Complete);
    walk.Act(*creature);
    EXPECT_EQ(creature->nextWayPoint, 2) << "the last draw becomes the target";
    EXPECT_NE(walk.destPoint, 2) << "and the next draw is another point";
    // The draw is overwritten with a reachable point, so the outcome of the third Act does not
    // depend on chance.
    walk.destPoint = 0;
    walk.Act(*creature);
    EXPECT_EQ(creature->nextWayPoint, 0);
    EXPECT_EQ(agent->pathStatus(), dusk::NavPathStatus::Complete);
    EXPECT_FALSE(agent->isStopped());
}

} // namespace
} // namespace aitest
