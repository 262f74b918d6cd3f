/*
 * Checks a baked NavWorld through its queries: paths, nearest points, nearest edges and raycasts.
 * Apart from the empty-geometry case, each test bakes its own scene, so no world is shared between
 * tests. Link switches take effect on the next query, while obstacles are queued and carve the
 * mesh only once update() has run. Two ends that are not joined give a Partial path rather than
 * none. Expected positions lie 0.4, the agent radius, inside walls and floor edges, with
 * tolerances for the mesh's coarseness.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "NavTestScenes.h"
#include "platform/base/Log.h"
#include "platform/nav/NavWorld.h"

namespace dusk {
namespace {

using navtest::kCeilingY;

// Goes straight up from the floor to the ceiling at x = z = 3, one way only. The enabled flag
// keeps its default, and the tests rely on that being on.
NavLinkDesc techoLink() {
    NavLinkDesc link;
    link.start = {3.0f, 0.0f, 3.0f};
    link.end = {3.0f, kCeilingY, 3.0f};
    link.endNetwork = NavNetwork::Ceiling;
    link.bidirectional = false;
    link.ownerId = 42;
    link.ownerTag = "Techo";
    return link;
}

TEST(NavWorld, PathGoesRoundTheWallEnd) {
    auto world = navtest::bakeOrFail(navtest::roomWithWall());
    NavPath path;
    ASSERT_EQ(world->findPath({-3.0f, 0.0f, -2.0f}, {3.0f, 0.0f, -2.0f}, path), NavPathStatus::Complete);
    // Start, at least one turn and the end.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -3.0f, 0.05f);
    EXPECT_NEAR(path.corners.back().x, 3.0f, 0.05f);
    // A corner must lie past the wall's end at z = 3 and close to it in x: half the wall's
    // thickness plus the agent radius is 0.1 + 0.4 = 0.5, and 0.6 leaves some slack.
    const bool roundTheEnd = std::any_of(path.corners.begin(), path.corners.end(),
                                         [](const glm::vec3& c) { return c.z > 3.0f && std::abs(c.x) < 0.6f; });
    EXPECT_TRUE(roundTheEnd);
    // Keeping 0.4 clear of the wall, the route crosses x = 0 at z = 3.4 or beyond; two legs of
    // about 6.2 already make more than 12.
    EXPECT_GT(path.length(), 12.0f);  // the straight line would be 6
    for (const glm::vec3& c : path.corners) EXPECT_NEAR(c.y, 0.0f, 0.1f);
}

TEST(NavWorld, CeilingIsWalkableUpsideDownAndSeparateFromTheFloor) {
    auto world = navtest::bakeOrFail(navtest::roomWithCeiling());
    NavPoint floor, ceiling;
    // With a reach of 1, each sample can touch one surface only: this point is 0.3 from the floor
    // and 2.2 from the ceiling, the next one the reverse.
    ASSERT_TRUE(world->samplePosition({0.0f, 0.3f, 0.0f}, 1.0f, floor));
    ASSERT_TRUE(world->samplePosition({0.0f, 2.2f, 0.0f}, 1.0f, ceiling));
    EXPECT_EQ(floor.network, NavNetwork::Floor);
    EXPECT_NEAR(floor.position.y, 0.0f, 0.1f);
    EXPECT_EQ(ceiling.network, NavNetwork::Ceiling);
    EXPECT_NEAR(ceiling.position.y, kCeilingY, 0.1f);

    NavPath path;
    // No network is named in the query; both ends lie 0.1 below the ceiling, so they snap to it
    // and the path stays there.
    EXPECT_EQ(world->findPath({-3.0f, 2.4f, -3.0f}, {3.0f, 2.4f, 3.0f}, path), NavPathStatus::Complete);
    for (const glm::vec3& c : path.corners) EXPECT_NEAR(c.y, kCeilingY, 0.1f);
    // Without a link nothing joins the networks.
    EXPECT_EQ(world->findPath({-3.0f, 0.0f, -3.0f}, {3.0f, 2.4f, 3.0f}, path), NavPathStatus::Partial);
}

TEST(NavWorld, LinkJoinsFloorToCeilingAndItsSwitchActsAtOnce) {
    auto world = navtest::bakeOrFail(navtest::roomWithCeiling());
    const NavLinkId link = world->addLink(techoLink());
    const glm::vec3 from{-3.0f, 0.0f, -3.0f};
    const glm::vec3 to{-3.0f, kCeilingY, 3.0f};

    NavPath path;
    ASSERT_EQ(world->findPath(from, to, path), NavPathStatus::Complete);
    // Finds the first neighbouring pair of corners that jumps from floor to ceiling height; up is
    // the lower corner and up + 1 the upper one.
    const auto up = std::adjacent_find(path.corners.begin(), path.corners.end(), [](const glm::vec3& a, const glm::vec3& b) {
        return a.y < 0.5f && b.y > 2.0f;
    });
    // Must stop the test here, since up is dereferenced next.
    ASSERT_NE(up, path.corners.end()) << "the path climbs through the link";
    EXPECT_NEAR(up->x, 3.0f, 0.5f);
    EXPECT_NEAR((up + 1)->z, 3.0f, 0.5f);

    // No update() follows the switch; the very next query has to see it.
    ASSERT_TRUE(world->setLinkEnabled(link, false));
    EXPECT_FALSE(world->isLinkEnabled(link));
    EXPECT_EQ(world->findPath(from, to, path), NavPathStatus::Partial);
    // The partial path ends on the floor, and no ceiling corners of the earlier path may remain in
    // the reused object.
    for (const glm::vec3& c : path.corners) EXPECT_LT(c.y, 0.5f);

    ASSERT_TRUE(world->setLinkEnabled(link, true));
    EXPECT_EQ(world->findPath(from, to, path), NavPathStatus::Complete);

    // One-way: the ceiling cannot come back down through it.
    EXPECT_EQ(world->findPath(to, from, path), NavPathStatus::Partial);
}

TEST(NavWorld, LinkSwitchSurvivesTileRebuilds) {
    auto world = navtest::bakeOrFail(navtest::roomWithCeiling());
    const NavLinkId link = world->addLink(techoLink());
    ASSERT_TRUE(world->setLinkEnabled(link, false));
    // An obstacle next to the link's start rebuilds the tiles that hold it;
    // so does adding another link there.
    const NavObstacleId box = world->addObstacle({{2.0f, 0.5f, 2.0f}, {0.2f, 0.5f, 0.2f}, 0.0f});
    world->update();
    NavLinkDesc other = techoLink();
    other.start = {3.5f, 0.0f, 2.0f};
    other.end = {3.5f, kCeilingY, 2.0f};
    // Kept off so that a Complete result below can come from the first link alone.
    other.enabled = false;
    world->addLink(other);

    NavPath path;
    const glm::vec3 from{-3.0f, 0.0f, -3.0f};
    const glm::vec3 to{-3.0f, kCeilingY, 3.0f};
    EXPECT_EQ(world->findPath(from, to, path), NavPathStatus::Partial);
    // Removing the box rebuilds the same tiles once more; the link must still be off afterwards.
    world->removeObstacle(box);
    world->update();
    EXPECT_EQ(world->findPath(from, to, path), NavPathStatus::Partial);
    // The rebuilds must not have lost the link either: switching it on has to open the way again.
    world->setLinkEnabled(link, true);
    EXPECT_EQ(world->findPath(from, to, path), NavPathStatus::Complete);

    ASSERT_TRUE(world->removeLink(link));
    EXPECT_EQ(world->findPath(from, to, path), NavPathStatus::Partial);
    // The id of a removed link is refused with false.
    EXPECT_FALSE(world->setLinkEnabled(link, true));
}

TEST(NavWorld, LinkOffTheMeshIsReported) {
    auto world = navtest::bakeOrFail(navtest::roomWithCeiling());
    NavLinkDesc link = techoLink();
    link.end = {3.0f, 1.2f, 3.0f};  // mid-air, on neither surface
    // Has to exist before addLink(), which writes the message while it runs.
    LogCapture log;
    world->addLink(link);
    EXPECT_TRUE(log.contains("its end is off the mesh"));
}

TEST(NavWorld, CarvedDoorBlocksThenFreesTheCorridor) {
    struct Door {
        glm::vec3 halfExtents;
        float yaw;
    };
    // The same door leaf across the corridor, authored two ways.
    const Door doors[] = {{{0.05f, 1.0f, 0.8f}, 0.0f}, {{0.8f, 1.0f, 0.05f}, 90.0f}};
    for (const Door& door : doors) {
        SCOPED_TRACE(door.yaw);
        auto world = navtest::bakeOrFail(navtest::twoRoomsWithCorridor());
        const glm::vec3 a{-4.0f, 0.0f, 0.0f};
        const glm::vec3 b{4.0f, 0.0f, 0.0f};
        NavPath path;
        ASSERT_EQ(world->findPath(a, b, path), NavPathStatus::Complete);

        const std::uint32_t before = world->generation();
        const NavObstacleId id = world->addObstacle({{0.0f, 1.0f, 0.0f}, door.halfExtents, door.yaw});
        ASSERT_NE(id, kNoNavObstacle);
        // Adding only marks the world as out of date; update() does the carving and changes the
        // generation.
        EXPECT_FALSE(world->upToDate());
        world->update();
        EXPECT_TRUE(world->upToDate());
        EXPECT_NE(world->generation(), before);
        EXPECT_EQ(world->findPath(a, b, path), NavPathStatus::Partial);
        // A partial path stops at the reachable point nearest the goal, here still on the starting
        // side of the door.
        EXPECT_LT(path.corners.back().x, 0.0f);

        ASSERT_TRUE(world->removeObstacle(id));
        world->update();
        EXPECT_EQ(world->findPath(a, b, path), NavPathStatus::Complete);
        // The id is spent after the first removal.
        EXPECT_FALSE(world->removeObstacle(id));
    }
}

TEST(NavWorld, ObstacleYawTurnsPlusZTowardPlusX) {
    // A plank 4 long along its own z, centred in the open; at +45 degrees it
    // lies along the (1, 0, 1) diagonal, at -45 along (-1, 0, 1).
    struct Case {
        float yaw;
        glm::vec3 point;
        bool carved;
    };
    // Each yaw is tried on both diagonals, so a reversed turning direction fails. The points lie
    // about 1.41 from the centre, within the plank's half length of 2.
    const Case cases[] = {
        {45.0f, {1.0f, 0.0f, 1.0f}, true},
        {45.0f, {-1.0f, 0.0f, 1.0f}, false},
        {-45.0f, {-1.0f, 0.0f, 1.0f}, true},
        {-45.0f, {1.0f, 0.0f, 1.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        auto world = navtest::bakeOrFail(navtest::roomWithWall());
        world->addObstacle({{-3.0f, 0.5f, -3.0f}, {0.05f, 0.5f, 2.0f}, c.yaw});
        world->update();
        NavPoint hit;
        const glm::vec3 p = glm::vec3{-3.0f, 0.0f, -3.0f} + c.point;
        ASSERT_TRUE(world->samplePosition(p, 2.0f, hit));
        // A point on the plank's axis must move about 0.05 + 0.4 = 0.45 sideways to reach the
        // mesh. A point on the other diagonal is 1.41 away from the plank and stays where it is.
        if (c.carved)
            EXPECT_GT(hit.distance, 0.3f);
        else
            EXPECT_LT(hit.distance, 0.05f);
    }
}

TEST(NavWorld, ClosestEdgeIsTheNearestBoundary) {
    auto world = navtest::bakeOrFail(navtest::roomWithWall());
    NavEdgeHit hit;
    // Walkable space ends an agent radius (0.4) from the wall at x = -0.1.
    ASSERT_TRUE(world->findClosestEdge({-1.0f, 0.0f, -2.0f}, hit));
    EXPECT_NEAR(hit.position.x, -0.5f, 0.1f);
    EXPECT_NEAR(hit.position.z, -2.0f, 0.2f);
    EXPECT_NEAR(hit.distance, 0.5f, 0.1f);
    // The normal points away from the wall, back into the walkable space.
    EXPECT_LT(hit.normal.x, -0.9f);
    EXPECT_EQ(hit.network, NavNetwork::Floor);

    // Nothing under a point far from the mesh.
    EXPECT_FALSE(world->findClosestEdge({30.0f, 0.0f, 30.0f}, hit));
}

TEST(NavWorld, SamplePositionFindsTheNearestMeshPointWithinReach) {
    auto world = navtest::bakeOrFail(navtest::roomWithWall());
    struct Case {
        glm::vec3 point;
        float maxDistance;
        bool found;
        glm::vec3 expected;
    };
    // The floor ends at x = 6, so its mesh ends at 5.6: 1.4 from x = 7, within reach, but 14.4
    // from x = 20.
    const Case cases[] = {
        {{2.0f, 1.0f, 2.0f}, 2.0f, true, {2.0f, 0.0f, 2.0f}},     // above the floor
        {{2.0f, 1.0f, 2.0f}, 0.5f, false, {}},                    // out of reach
        {{0.0f, 0.0f, -2.0f}, 1.0f, true, {0.5f, 0.0f, -2.0f}},   // inside the wall: either side
        {{7.0f, 0.0f, 0.0f}, 2.0f, true, {5.6f, 0.0f, 0.0f}},     // beyond the floor's edge
        {{20.0f, 0.0f, 0.0f}, 5.0f, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.x);
        NavPoint hit;
        ASSERT_EQ(world->samplePosition(c.point, c.maxDistance, hit), c.found);
        if (!c.found) continue;
        // The point in the middle of the wall is equally far from x = -0.5 and x = 0.5, and either
        // is a right answer, so only the size of x is compared.
        EXPECT_NEAR(std::abs(hit.position.x), std::abs(c.expected.x), 0.1f);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.1f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.1f);
        // The distance is measured in 3D, height included: 1 for the first case.
        EXPECT_NEAR(hit.distance, glm::distance(c.point, hit.position), 1e-3f);
    }
}

TEST(NavWorld, RaycastStopsAtTheWall) {
    auto world = navtest::bakeOrFail(navtest::roomWithWall());
    NavEdgeHit hit;
    ASSERT_TRUE(world->raycast({-3.0f, 0.0f, -2.0f}, {3.0f, 0.0f, -2.0f}, hit));
    EXPECT_NEAR(hit.position.x, -0.5f, 0.1f);
    // From x = -3 to the mesh edge at x = -0.5.
    EXPECT_NEAR(hit.distance, 2.5f, 0.1f);
    EXPECT_LT(hit.normal.x, -0.9f);

    // An unobstructed ray returns false but still fills in the distance, the full length from z =
    // -2 to z = 2.
    EXPECT_FALSE(world->raycast({-3.0f, 0.0f, -2.0f}, {-3.0f, 0.0f, 2.0f}, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 0.1f);
}

TEST(NavWorld, EmptyGeometryIsRefused) {
    std::string error;
    // Refusal means a null world and a reason in error.
    EXPECT_FALSE(NavWorld::bake(NavGeometry{}, NavBuildSettings{}, error));
    EXPECT_NE(error.find("no triangles"), std::string::npos);
}

} // namespace
} // namespace dusk
