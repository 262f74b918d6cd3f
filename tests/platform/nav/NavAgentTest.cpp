/*
 * Drives NavAgent directly on small baked test rooms, without scene objects, and checks where it
 * ends up, how it turns and when it plans again. A typical test bakes a world, warps an agent onto
 * it, gives it a destination and then steps time by hand with update() until a condition holds.
 * The agent is built on a reference to the world, so the world or room is declared first and
 * outlives it. Changes made to the world, such as switched links or carved obstacles, reach the
 * agent when it is next updated.
 */
#include <functional>

#include <gtest/gtest.h>

#include "NavTestScenes.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavWorld.h"

namespace dusk {
namespace {

using navtest::kCeilingY;
// One simulated step in seconds: 25 steps make 0.5 s and 50 steps make 1 s. No real time passes.
constexpr float kDt = 0.02f;

// Steps the agent until done() holds; false if it never does within seconds.
bool runUntil(NavAgent& agent, const std::function<bool()>& done, float seconds = 20.0f) {
    // The condition is asked before each step, so one that already holds moves nothing. With the
    // default limit this is about 20 / 0.02 = 1000 steps.
    for (float t = 0.0f; t < seconds; t += kDt) {
        if (done()) return true;
        agent.update(kDt);
    }
    // The last update may have fulfilled the condition, so it is asked once more.
    return done();
}

// Distance on the ground plane only. Height is left out because the mesh may lie slightly off the
// geometry, and y is checked separately where it matters.
float horizontal(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// A room whose floor and ceiling networks are joined by one link at (3, 3). The agent starts in
// one corner of the floor and its goal is on the ceiling, so a complete path has to use that link.
struct CeilingRoom {
    std::unique_ptr<NavWorld> world = navtest::bakeOrFail(navtest::roomWithCeiling());
    NavLinkId techo = kNoNavLink;
    const glm::vec3 floorStart{-3.0f, 0.0f, -3.0f};
    const glm::vec3 ceilingGoal{-3.0f, kCeilingY, 3.0f};

    CeilingRoom() {
        NavLinkDesc link;
        link.start = {3.0f, 0.0f, 3.0f};
        link.end = {3.0f, kCeilingY, 3.0f};
        link.endNetwork = NavNetwork::Ceiling;
        // Owner id and tag play no part in planning here; a test reads them back through
        // currentLink() to see that they travel with the link.
        link.ownerId = 42;
        link.ownerTag = "Techo";
        techo = world->addLink(link);
    }
};

TEST(NavAgent, ArrivesWithinItsStoppingDistance) {
    struct Case {
        float stoppingDistance;
        bool autoBraking;
    };
    // The goal is 5 away, so a stopping distance of 0.5 should end the walk after 4.5. The last
    // case also switches auto braking off, and the agent must still halt at its distance.
    const Case cases[] = {{0.0f, true}, {0.5f, true}, {1.0f, false}};
    auto world = navtest::bakeOrFail(navtest::roomWithWall());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stoppingDistance);
        NavAgent agent(*world);
        ASSERT_TRUE(agent.warp({-3.0f, 0.0f, -2.0f}));
        agent.setStoppingDistance(c.stoppingDistance);
        agent.setAutoBraking(c.autoBraking);
        const glm::vec3 goal{-3.0f, 0.0f, 3.0f};
        ASSERT_TRUE(agent.setDestination(goal));
        EXPECT_FALSE(agent.pathPending());
        EXPECT_TRUE(agent.hasPath());
        EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
        // Straight along z from -2 to 3, with the wall not in the way.
        EXPECT_NEAR(agent.remainingDistance(), 5.0f, 0.05f);
        EXPECT_NEAR(horizontal(agent.destination(), goal), 0.0f, 0.05f);

        agent.update(0.1f);
        EXPECT_NEAR(glm::length(agent.velocity()), 0.8f, 1e-3f);  // acceleration 8 for 0.1 s
        float fastest = 0.0f;
        ASSERT_TRUE(runUntil(agent, [&] {
            // The condition runs once per step, which makes it a handy place to record the peak
            // speed of the whole walk.
            fastest = std::max(fastest, glm::length(agent.velocity()));
            // This works only because the update above already set the agent moving; from rest the
            // condition would hold before the first step.
            return agent.velocity() == glm::vec3(0.0f);
        }));
        EXPECT_LE(fastest, agent.speed() + 1e-4f);
        EXPECT_NEAR(agent.remainingDistance(), c.stoppingDistance, 0.02f);
        EXPECT_NEAR(horizontal(agent.position(), goal), c.stoppingDistance, 0.02f);
        // Arriving does not drop the path; it stays until it is cleared or replaced.
        EXPECT_TRUE(agent.hasPath());
        // Standing at the goal it stays put.
        agent.update(kDt);
        EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
    }
}

TEST(NavAgent, WalksRoundTheWallAndFacesWhereItGoes) {
    auto world = navtest::bakeOrFail(navtest::roomWithWall());
    NavAgent agent(*world);
    ASSERT_TRUE(agent.warp({-3.0f, 0.0f, -2.0f}));
    ASSERT_TRUE(agent.setDestination({3.0f, 0.0f, -2.0f}));
    NavPath path;
    agent.path(path);
    // Start, goal and at least one bend: a straight line between the two points would have only
    // two corners and cross the wall.
    EXPECT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(agent.remainingDistance(), path.length(), 1e-3f);

    bool inWall = false;
    ASSERT_TRUE(runUntil(agent, [&] {
        const glm::vec3 p = agent.position();
        // The wall stands around x = 0 and is open only at high z. The box ends at 0.45, a little
        // inside the mesh edge near 0.5, so an agent hugging that edge does not count as in the
        // wall. The flag sticks once it is set.
        inWall = inWall || (std::abs(p.x) < 0.45f && p.z < 3.35f);
        // Velocity is zero before the first step as well, so the distance has to be asked too.
        return agent.remainingDistance() < 1e-3f && agent.velocity() == glm::vec3(0.0f);
    }));
    EXPECT_FALSE(inWall);
    EXPECT_NEAR(horizontal(agent.position(), {3.0f, 0.0f, -2.0f}), 0.0f, 0.02f);
    // Its last leg ran toward -z and +x; it faces that way, upright.
    const glm::vec3 forward = agent.rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // The body looks along its local +z. The bound of -0.5 leaves room for the slant of the last
    // leg, which also runs toward +x.
    EXPECT_LT(forward.z, -0.5f);
    EXPECT_GT((agent.rotation() * glm::vec3(0.0f, 1.0f, 0.0f)).y, 0.99f);
}

TEST(NavAgent, SearchesAgainOnlyWhenItsGoalReallyMoves) {
    struct Step {
        glm::vec3 goal;
        std::uint64_t searches;  // new path searches for this request
        const char* what;
    };
    // The steps build on each other with one agent. The third and fourth goals lie 0.5 and 1.0
    // from (-3, 2), the last goal searched for: sqrt(0.4² + 0.3²) and sqrt(0.8² + 0.6²). Both are
    // reached by moving the path's end, while the goal across the wall needs a new search.
    const Step steps[] = {
        {{-3.0f, 0.0f, 2.0f}, 1, "a first goal is searched for"},
        {{-3.0f, 0.0f, 2.0f}, 0, "the same goal keeps the path"},
        {{-2.6f, 0.0f, 2.3f}, 0, "a goal moved a little moves the path's end"},
        {{-2.2f, 0.0f, 2.6f}, 0, "and again, still near where the search aimed"},
        {{3.0f, 0.0f, -2.0f}, 1, "a goal moved behind the wall is searched for"},
        {{3.0f, 0.0f, -2.0f}, 0, "and kept"},
    };
    auto world = navtest::bakeOrFail(navtest::roomWithWall());
    NavAgent agent(*world);
    ASSERT_TRUE(agent.warp({-3.0f, 0.0f, -2.0f}));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The counter belongs to the world and keeps growing, so the cost of one request is the
        // difference around it. No other agent uses this world, so nothing else adds to it.
        const std::uint64_t before = world->pathSearches();
        ASSERT_TRUE(agent.setDestination(step.goal));
        EXPECT_EQ(world->pathSearches() - before, step.searches);
        EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
        EXPECT_NEAR(horizontal(agent.destination(), step.goal), 0.0f, 0.02f);
        NavPath path;
        agent.path(path);
        ASSERT_FALSE(path.corners.empty());
        EXPECT_NEAR(horizontal(path.corners.back(), step.goal), 0.0f, 0.02f) << "the path ends at the goal";
        // A step between requests makes sure the kept path is one the agent is already walking.
        agent.update(kDt);
    }
    // A path whose end was moved still leads there round the wall's end.
    ASSERT_TRUE(agent.setDestination({-2.8f, 0.0f, -1.8f}));
    ASSERT_TRUE(runUntil(agent, [&] { return agent.remainingDistance() < 1e-3f && agent.velocity() == glm::vec3(0.0f); }));
    EXPECT_NEAR(horizontal(agent.position(), {-2.8f, 0.0f, -1.8f}), 0.0f, 0.02f);
}

TEST(NavAgent, TurnsNoFasterThanItsAngularSpeed) {
    auto world = navtest::bakeOrFail(navtest::roomWithWall());
    NavAgent agent(*world);
    ASSERT_TRUE(agent.warp({-4.0f, 0.0f, -2.0f}));
    agent.setAngularSpeed(90.0f);
    ASSERT_TRUE(agent.setDestination({-1.0f, 0.0f, -2.0f}));  // along +x; it starts facing +z
    for (int i = 0; i < 25; ++i) agent.update(kDt);            // 0.5 s
    const glm::vec3 forward = agent.rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // At 90 degrees per second, 0.5 s covers half of the quarter turn from +z to +x. atan2(x, z)
    // measures the angle from +z toward +x, so the result reads 45.
    EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), 45.0f, 2.0f);

    NavAgent still(*world);
    ASSERT_TRUE(still.warp({-4.0f, 0.0f, -2.0f}));
    still.setRotatesBody(false);
    ASSERT_TRUE(still.setDestination({-1.0f, 0.0f, -2.0f}));
    for (int i = 0; i < 25; ++i) still.update(kDt);
    // With body rotation off the agent still walks but keeps the identity rotation (w first)
    // exactly, hence no tolerance.
    EXPECT_EQ(still.rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST(NavAgent, WaitsOnTheTechoLinkUntilTheLinkIsCompleted) {
    CeilingRoom room;
    NavAgent agent(*room.world);
    // Without this the agent would cross the link on its own, as the next test shows, and there
    // would be no waiting to observe.
    agent.setAutoTraverseLinks(false);
    agent.setBaseOffset(0.3f);
    ASSERT_TRUE(agent.warp(room.floorStart));
    ASSERT_TRUE(agent.setDestination(room.ceilingGoal));
    ASSERT_EQ(agent.pathStatus(), NavPathStatus::Complete);
    // The floor leg from (-3, -3) to (3, 3) is about 8.5 long and the ceiling leg back to (-3, 3)
    // is 6. More than 12 therefore means that both legs are counted, not just the way to the link.
    EXPECT_GT(agent.remainingDistance(), 2.0f * 6.0f);

    ASSERT_TRUE(runUntil(agent, [&] { return agent.isOnOffMeshLink(); }));
    const NavLinkData* link = agent.currentLink();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->id, room.techo);
    EXPECT_EQ(link->ownerId, 42u);
    EXPECT_EQ(link->ownerTag, "Techo");
    EXPECT_NEAR(horizontal(link->start, {3.0f, 0.0f, 3.0f}), 0.0f, 0.5f);
    EXPECT_NEAR(link->start.y, 0.0f, 0.1f);
    EXPECT_NEAR(link->end.y, kCeilingY, 0.1f);
    EXPECT_EQ(link->endNetwork, NavNetwork::Ceiling);
    // On a link the agent steers for its far end, which is where a script has to bring the body.
    EXPECT_EQ(agent.steeringTarget(), link->end);

    // It never crosses by itself.
    const glm::vec3 waiting = agent.position();
    // 200 steps are 4 s. The position is compared exactly, since even a slow drift would be wrong
    // while it waits.
    for (int i = 0; i < 200; ++i) agent.update(kDt);
    EXPECT_TRUE(agent.isOnOffMeshLink());
    EXPECT_EQ(agent.position(), waiting);
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
    EXPECT_EQ(agent.network(), NavNetwork::Floor);

    // Completing the link puts the agent on the far network at once; the checks below run without
    // an update in between.
    agent.completeOffMeshLink();
    EXPECT_FALSE(agent.isOnOffMeshLink());
    EXPECT_EQ(agent.currentLink(), nullptr);
    EXPECT_EQ(agent.network(), NavNetwork::Ceiling);
    EXPECT_NEAR(agent.position().y, kCeilingY, 0.1f);
    EXPECT_NEAR(agent.bodyPosition().y, kCeilingY - 0.3f, 0.1f);  // hanging below the ceiling

    // No new destination is given: the rest of the path, on the ceiling, is still there and is
    // walked to its end.
    ASSERT_TRUE(runUntil(agent, [&] { return agent.remainingDistance() < 1e-3f; }));
    EXPECT_NEAR(horizontal(agent.position(), room.ceilingGoal), 0.0f, 0.05f);
    EXPECT_NEAR(agent.position().y, kCeilingY, 0.1f);
    EXPECT_LT((agent.rotation() * glm::vec3(0.0f, 1.0f, 0.0f)).y, -0.99f);  // upside down
}

TEST(NavAgent, CrossesTheLinkByItselfWhenAllowed) {
    CeilingRoom room;
    NavAgent agent(*room.world);
    ASSERT_TRUE(agent.warp(room.floorStart));
    ASSERT_TRUE(agent.setDestination(room.ceilingGoal));
    bool wasOnLink = false;
    ASSERT_TRUE(runUntil(agent, [&] {
        // Sampled at each step, because by the time the walk is over the agent has left the link
        // again. Without it the test could not tell a crossing from a jump.
        wasOnLink = wasOnLink || agent.isOnOffMeshLink();
        return agent.network() == NavNetwork::Ceiling && agent.remainingDistance() < 1e-3f;
    }));
    EXPECT_TRUE(wasOnLink);
    EXPECT_NEAR(horizontal(agent.position(), room.ceilingGoal), 0.0f, 0.05f);
}

TEST(NavAgent, DisabledLinkLeavesOnlyAPartialPath) {
    CeilingRoom room;
    NavAgent agent(*room.world);
    ASSERT_TRUE(agent.warp(room.floorStart));
    room.world->setLinkEnabled(room.techo, false);
    // A partial path still counts as an accepted request, so callers who need to arrive must look
    // at pathStatus() as well.
    EXPECT_TRUE(agent.setDestination(room.ceilingGoal));
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);
    // The remaining distance runs to the end of the partial path, not to the goal. Near zero here
    // means as close as the floor allows, with the ceiling goal still out of reach.
    ASSERT_TRUE(runUntil(agent, [&] { return agent.remainingDistance() < 1e-3f; }));
    EXPECT_FALSE(agent.isOnOffMeshLink());
    EXPECT_EQ(agent.network(), NavNetwork::Floor);

    // Switching it back on mends the path at the next step.
    room.world->setLinkEnabled(room.techo, true);
    // The destination is not set again; the agent remembers the goal it was asked for and plans
    // anew after the link has changed.
    agent.update(kDt);
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);

    // Switching it off under a planned path is noticed too.
    room.world->setLinkEnabled(room.techo, false);
    agent.update(kDt);
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);
}

TEST(NavAgent, TakesUpItsBodyWhenEnabledAgain) {
    // The scripted climb: the agent is switched off, the body is carried to
    // the link's end, and the agent goes on from there.
    CeilingRoom room;
    NavAgent agent(*room.world);
    agent.setAutoTraverseLinks(false);
    ASSERT_TRUE(agent.warp(room.floorStart));
    ASSERT_TRUE(agent.setDestination(room.ceilingGoal));
    ASSERT_TRUE(runUntil(agent, [&] { return agent.isOnOffMeshLink(); }));
    // Copied out while the agent is on the link: currentLink() returns null once the link is
    // completed.
    const glm::vec3 end = agent.currentLink()->end;

    agent.setEnabled(false);
    // Carrying the body off while the agent is disabled does not take it off the link. Only the
    // call to completeOffMeshLink() below ends that state.
    agent.setBodyPosition(end);
    agent.update(kDt);
    EXPECT_TRUE(agent.isOnOffMeshLink());  // nothing moves while disabled
    agent.setEnabled(true);
    agent.completeOffMeshLink();
    EXPECT_FALSE(agent.isOnOffMeshLink());
    EXPECT_EQ(agent.network(), NavNetwork::Ceiling);
    // hasPath() is needed here because the remaining distance is 0 without a path, so a path lost
    // during the climb would otherwise look like an arrival.
    ASSERT_TRUE(runUntil(agent, [&] { return agent.hasPath() && agent.remainingDistance() < 1e-3f; }));
    EXPECT_NEAR(horizontal(agent.position(), room.ceilingGoal), 0.0f, 0.05f);
}

TEST(NavAgent, WarpsOntoTheOtherNetwork) {
    CeilingRoom room;
    NavAgent agent(*room.world);
    ASSERT_TRUE(agent.warp(room.floorStart));
    EXPECT_EQ(agent.network(), NavNetwork::Floor);
    // The height of the point picks the network: 2.3 is close to the ceiling, and 0.2 further down
    // is close to the floor.
    ASSERT_TRUE(agent.warp({0.0f, 2.3f, 0.0f}));
    EXPECT_EQ(agent.network(), NavNetwork::Ceiling);
    EXPECT_NEAR(agent.position().y, kCeilingY, 0.1f);
    ASSERT_TRUE(agent.warp({1.0f, 0.2f, 1.0f}));
    EXPECT_EQ(agent.network(), NavNetwork::Floor);
    EXPECT_NEAR(agent.position().y, 0.0f, 0.1f);
    // Far outside the room there is no mesh to land on. A failed warp leaves the agent on the
    // network it was on.
    EXPECT_FALSE(agent.warp({40.0f, 0.0f, 0.0f}));
    EXPECT_EQ(agent.network(), NavNetwork::Floor);
}

TEST(NavAgent, WarpsOntoTheNetworkItIsToldFromAPointOnTheOther) {
    CeilingRoom room;
    NavAgent agent(*room.world);
    // From a floor point up to the ceiling over it, and from there back down.
    ASSERT_TRUE(agent.warpOnto(room.floorStart, NavNetwork::Ceiling));
    EXPECT_EQ(agent.network(), NavNetwork::Ceiling);
    EXPECT_LT(horizontal(agent.position(), room.floorStart), 0.5f);
    // Starts from the agent's own place on the ceiling, so the search has to reach down the full
    // height of the room.
    ASSERT_TRUE(agent.warpOnto(agent.position(), NavNetwork::Floor));
    EXPECT_EQ(agent.network(), NavNetwork::Floor);
    EXPECT_NEAR(agent.position().y, 0.0f, 0.1f);
    // The ceiling lies above: from over the ceiling nothing is found.
    EXPECT_FALSE(agent.warpOnto({-3.0f, kCeilingY + 0.5f, -3.0f}, NavNetwork::Ceiling));
}

TEST(NavAgent, StopsClearsAndPlansWithoutMoving) {
    auto world = navtest::bakeOrFail(navtest::roomWithWall());
    NavAgent agent(*world);
    ASSERT_TRUE(agent.warp({-3.0f, 0.0f, -4.0f}));
    const glm::vec3 goal{-3.0f, 0.0f, 2.0f};
    ASSERT_TRUE(agent.setDestination(goal));

    NavPath other;
    EXPECT_TRUE(agent.calculatePath({3.0f, 0.0f, -4.0f}, other));
    EXPECT_EQ(other.status, NavPathStatus::Complete);
    // The straight line is only 6 long, but the wall forces the path up to its open end at high z
    // and back again.
    EXPECT_GT(other.length(), 10.0f);
    EXPECT_NEAR(horizontal(agent.destination(), goal), 0.0f, 0.05f);  // untouched by calculatePath
    // The path object is reused: a failed plan marks it Invalid, so the earlier result does not
    // linger as if it were good.
    EXPECT_FALSE(agent.calculatePath({40.0f, 0.0f, 0.0f}, other));
    EXPECT_EQ(other.status, NavPathStatus::Invalid);

    // One second of walking toward a goal 6 away. The agent must still be under way when it is
    // stopped, or the check that it moves again after the stop would fail.
    for (int i = 0; i < 50; ++i) agent.update(kDt);
    agent.setStopped(true);
    // Stopping may take several steps, so the test waits for rest before it notes the place. The
    // path survives the stop, which is why it can go on without a new destination.
    ASSERT_TRUE(runUntil(agent, [&] { return agent.velocity() == glm::vec3(0.0f); }, 2.0f));
    const glm::vec3 stoppedAt = agent.position();
    for (int i = 0; i < 20; ++i) agent.update(kDt);
    EXPECT_EQ(agent.position(), stoppedAt);
    EXPECT_TRUE(agent.hasPath());
    agent.setStopped(false);
    agent.update(kDt);
    EXPECT_GT(glm::length(agent.velocity()), 0.0f);

    agent.clearPath();
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    // Without a path the agent's own position is the target, so steering toward it leads nowhere
    // instead of to an old corner.
    EXPECT_EQ(agent.steeringTarget(), agent.position());
    agent.update(kDt);
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
}

TEST(NavAgent, ARequestWhileDisabledStaysPending) {
    auto world = navtest::bakeOrFail(navtest::roomWithWall());
    NavAgent agent(*world);
    ASSERT_TRUE(agent.warp({-3.0f, 0.0f, -4.0f}));
    agent.setEnabled(false);
    // The request is accepted but not planned: true here does not mean that there is a path yet.
    EXPECT_TRUE(agent.setDestination({-3.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(agent.pathPending());
    agent.update(kDt);
    EXPECT_TRUE(agent.pathPending());
    agent.setEnabled(true);
    // The held request is answered by the time the agent has been enabled and updated once,
    // without being made again.
    agent.update(kDt);
    EXPECT_FALSE(agent.pathPending());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
}

TEST(NavAgent, FollowsABodyMovedByTheScene) {
    auto world = navtest::bakeOrFail(navtest::roomWithWall());
    NavAgent agent(*world);
    ASSERT_TRUE(agent.warp({-3.0f, 0.0f, -4.0f}));
    agent.setMovesBody(false);
    agent.setBaseOffset(0.5f);
    // The base offset is taken off on the way in: a body at y = 0.5 with an offset of 0.5 puts the
    // agent on the floor at y = 0.
    agent.setBodyPosition({-2.5f, 0.5f, -4.0f});
    EXPECT_NEAR(agent.position().x, -2.5f, 0.01f);
    EXPECT_NEAR(agent.position().y, 0.0f, 0.1f);
    // A body pushed into the wall leaves the agent at the wall's edge.
    agent.setBodyPosition({-0.2f, 0.5f, -4.0f});
    // The mesh ends about 0.5 from the wall's middle, so a body at x = -0.2 is outside it and the
    // agent takes the nearest place on its own side.
    EXPECT_NEAR(agent.position().x, -0.5f, 0.1f);
}

TEST(NavAgent, ReplansWhenADoorIsCarvedAcrossItsWay) {
    auto world = navtest::bakeOrFail(navtest::twoRoomsWithCorridor());
    NavAgent agent(*world);
    ASSERT_TRUE(agent.warp({-4.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(agent.setDestination({4.0f, 0.0f, 0.0f}));
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
    const NavObstacleId door = world->addObstacle({{0.0f, 1.0f, 0.0f}, {0.05f, 1.0f, 0.8f}, 0.0f});
    // The order matters: world->update() works the obstacle into the mesh, and only then can the
    // agent's update notice that its path is cut. The same two calls follow the removal.
    world->update();
    agent.update(kDt);
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);
    world->removeObstacle(door);
    world->update();
    agent.update(kDt);
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
    // After both replans the original goal still stands, and the agent walks to it.
    ASSERT_TRUE(runUntil(agent, [&] { return agent.remainingDistance() < 1e-3f; }));
    EXPECT_NEAR(agent.position().x, 4.0f, 0.05f);
}

} // namespace
} // namespace dusk
