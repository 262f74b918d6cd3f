/*
 * Checks ray, line, overlap and sweep queries against small worlds whose answers can be worked out
 * by hand. The ray tests share one row of three walls, while the others build their own world. No
 * test steps the simulation, so each one also relies on a created, moved, rescaled or disabled
 * collider being visible to the very next query.
 */
#include "PhysicsFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace dusk {
namespace {

using test::addBox;
using test::addSphere;

// Membership test, so the overlap checks do not depend on the order in which a query lists its
// results.
bool contains(const std::vector<ColliderId>& ids, ColliderId id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Three walls across +z at z = 2 (layer 3), 4 (a trigger, layer 4) and 6 (layer 5).
class RayFixture : public ::testing::Test {
protected:
    // Each wall is 0.2 thick, so a ray from the origin meets the front faces at z = 1.9, 3.9 and
    // 5.9. The user handles 11, 12 and 13 are 10 plus the wall's number in the case table.
    void SetUp() override {
        near = addBox(world, {0, 0, 2}, {4, 4, 0.2f}, 3, "Near", 11);
        ColliderDesc t = test::boxDesc({0, 0, 4}, {4, 4, 0.2f}, 4, "Zone", 12);
        t.trigger = true;
        trigger = world.createCollider(t);
        far = addBox(world, {0, 0, 6}, {4, 4, 0.2f}, 5, "Far", 13);
    }
    PhysicsWorld world;
    ColliderId near, trigger, far;
};

TEST_F(RayFixture, NearestHitHonoursMaskTriggersAndDistance) {
    struct Case {
        const char* name;
        std::uint32_t mask;
        bool hitTriggers;
        float maxDistance;
        int expected; // 0 none, 1 near, 2 trigger, 3 far
        float distance;
    };
    // Bit n of the mask admits layer n, so ~(1u << 3) drops only the near wall. With triggers
    // ignored as well, the ray passes the wall at 3.9 and reports the one at 5.9.
    const Case cases[] = {
        {"all layers", 0xffffffffu, true, 10, 1, 1.9f},
        {"endless reach", ~(1u << 3), false, std::numeric_limits<float>::infinity(), 3, 5.9f},
        {"near masked out", ~(1u << 3), true, 10, 2, 3.9f},
        {"near masked, triggers ignored", ~(1u << 3), false, 10, 3, 5.9f},
        {"only the trigger layer", 1u << 4, true, 10, 2, 3.9f},
        {"only the trigger layer, triggers ignored", 1u << 4, false, 10, 0, 0},
        {"too short", 0xffffffffu, true, 1.5f, 0, 0},
        {"empty mask", 0u, true, 10, 0, 0},
    };
    // Indexed by Case::expected. Slot 0 is a filler that is not read, because the cases expecting
    // no hit leave the loop body early.
    const ColliderId ids[] = {{}, near, trigger, far};
    for (const Case& c : cases) {
        QueryFilter filter{c.mask, c.hitTriggers};
        const auto hit = world.rayCast({0, 0, 0}, {0, 0, 1}, c.maxDistance, filter);
        if (c.expected == 0) {
            EXPECT_FALSE(hit) << c.name;
            continue;
        }
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->collider, ids[c.expected]) << c.name;
        EXPECT_EQ(hit->userHandle, static_cast<std::uint64_t>(10 + c.expected)) << c.name;
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.name;
        EXPECT_NEAR(hit->point.z, c.distance, 1e-3f) << c.name;
        EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f) << c.name;
    }
}

TEST_F(RayFixture, LineCastStopsAtItsEndAndSkipsDisabledAndIgnored) {
    // The near wall starts at z = 1.9: a line ending at 1.8 falls short, one ending at 2.0 reaches
    // it.
    EXPECT_FALSE(world.lineCast({0, 0, 0}, {0, 0, 1.8f}));
    ASSERT_TRUE(world.lineCast({0, 0, 0}, {0, 0, 2.0f}));

    // Disabling hides the collider from queries but keeps its id usable, which is why it can be
    // enabled again below.
    world.setEnabled(near, false);
    auto hit = world.lineCast({0, 0, 0}, {0, 0, 10});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, trigger);

    QueryFilter filter;
    filter.ignore = trigger;
    hit = world.lineCast({0, 0, 0}, {0, 0, 10}, filter);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, far);

    world.setEnabled(near, true);
    world.destroyCollider(trigger);
    EXPECT_FALSE(world.isValid(trigger));
    EXPECT_EQ(world.lineCast({0, 0, 0}, {0, 0, 10})->collider, near);
}

TEST_F(RayFixture, LayerChangeAndPoseChangeApplyAtOnce) {
    world.setLayer(near, 7);
    // The near wall is now on layer 7, so leaving out that bit must expose the trigger behind it.
    EXPECT_EQ(world.rayCast({0, 0, 0}, {0, 0, 1}, 10, {~(1u << 7)})->collider, trigger);
    // Centred on z = 1 the wall's front face is at 0.9.
    world.setPose(near, {0, 0, 1}, glm::quat(1, 0, 0, 0));
    EXPECT_NEAR(world.rayCast({0, 0, 0}, {0, 0, 1}, 10)->distance, 0.9f, 1e-3f);
}

TEST(Queries, ScaleChangesAreLossless) {
    PhysicsWorld world;
    const ColliderId box = addBox(world, {0, 0, 5}, {1, 1, 1});
    const float original = world.rayCast({0, 0, 0}, {0, 0, 1}, 10)->distance;
    EXPECT_NEAR(original, 4.5f, 1e-4f);
    // Scaling is about the collider's centre: the depth becomes 3, so the front face moves from
    // 4.5 to 5 - 1.5 = 3.5.
    world.setScale(box, {1, 1, 3});
    EXPECT_NEAR(world.rayCast({0, 0, 0}, {0, 0, 1}, 10)->distance, 3.5f, 1e-4f);
    // Runs through scales from 0.3 to 1.29. The final check is for exact equality, so rounding
    // must not build up, as it would if each scale were multiplied onto the previous shape.
    for (int i = 0; i < 100; ++i) world.setScale(box, glm::vec3(0.3f + 0.01f * static_cast<float>(i)));
    world.setScale(box, {1, 1, 1});
    EXPECT_EQ(world.rayCast({0, 0, 0}, {0, 0, 1}, 10)->distance, original);
}

TEST(Queries, ColliderCentreFollowsRotationAndScale) {
    PhysicsWorld world;
    ColliderDesc d = test::boxDesc({0, 0, 0}, {1, 1, 1});
    // The offset is scaled in local space before it is turned: 2 * 2 = 4 along z, then x = 4.
    // Scaling along world z after the turn would leave the centre at x = 2.
    d.shape.center = {0, 0, 2};
    // Turned 90 degrees about +y: local +z points along world +x.
    d.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    d.scale = {1, 1, 2};
    world.createCollider(d);
    const auto hit = world.rayCast({10, 0, 0}, {-1, 0, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 5.0f, 1e-3f); // centre at x = 4, half size 1 along x after scale
}

TEST(Queries, MeshColliderIsHitAndScaled) {
    PhysicsWorld world;
    const glm::vec3 vertices[] = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    // The cross product of edges 0-1 and 0-2 is (0, -4, 0) for both triangles, which points down,
    // and the ray from above must still hit.
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    const MeshId mesh = world.createMesh(vertices, indices);
    ASSERT_TRUE(mesh.valid());
    ColliderDesc d;
    d.shape.kind = ShapeKind::Mesh;
    d.shape.mesh = mesh;
    d.position = {0, 1, 0};
    const ColliderId ground = world.createCollider(d);
    ASSERT_TRUE(ground.valid());
    auto hit = world.rayCast({0.5f, 5, 0.5f}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 1.0f, 1e-4f);
    // The quad ends at x = 1, so x = 1.5 misses until the scale of 2 below moves the edge to x =
    // 2.
    EXPECT_FALSE(world.rayCast({1.5f, 5, 0}, {0, -1, 0}, 10));
    world.setScale(ground, {2, 1, 2});
    EXPECT_TRUE(world.rayCast({1.5f, 5, 0}, {0, -1, 0}, 10));
}

TEST(Queries, BadMeshDataIsRefusedWithAMessage) {
    PhysicsWorld world;
    LogCapture capture;
    const glm::vec3 vertices[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // Three vertices allow indices 0 to 2, so the 3 in the last place is one too many.
    const std::uint32_t outside[] = {0, 1, 3};
    EXPECT_FALSE(world.createMesh(vertices, outside).valid());
    EXPECT_TRUE(capture.contains("index 2 is 3, past the 3 vertices"));
    // Two indices do not make a whole triangle.
    const std::uint32_t partial[] = {0, 1};
    EXPECT_FALSE(world.createMesh(vertices, partial).valid());
    ColliderDesc d;
    d.shape.kind = ShapeKind::Mesh;
    // This world has created no mesh, since both calls above were refused, so the id refers to
    // nothing.
    d.shape.mesh = MeshId{42};
    d.tag = "Wall";
    EXPECT_FALSE(world.createCollider(d).valid());
    EXPECT_TRUE(capture.contains("tag 'Wall') refers to mesh 42, which does not exist"));
}

TEST(Queries, OverlapSphereAndBoxUseMaskAndTriggerFilter) {
    PhysicsWorld world;
    const ColliderId a = addSphere(world, {0, 0, 0}, 0.5f, 1);
    const ColliderId b = addBox(world, {1.2f, 0, 0}, {1, 1, 1}, 2);
    ColliderDesc t = test::boxDesc({0, 0, 1.2f}, {1, 1, 1}, 3);
    t.trigger = true;
    const ColliderId c = world.createCollider(t);
    addBox(world, {5, 0, 0}, {1, 1, 1}, 1); // far away

    // Emptied before each further query, so contains cannot match an id left by the one before.
    // The sphere reaches 0.8, and the boxes begin 0.7 away along x and z.
    std::vector<ColliderId> out;
    EXPECT_EQ(world.overlapSphere({0, 0, 0}, 0.8f, {}, out), 3u);
    EXPECT_TRUE(contains(out, a) && contains(out, b) && contains(out, c));

    out.clear();
    // The mask removes b and the trigger flag removes c, leaving the sphere at the origin.
    EXPECT_EQ(world.overlapSphere({0, 0, 0}, 0.8f, {~(1u << 2), false}, out), 1u);
    EXPECT_TRUE(contains(out, a));

    // The second argument of overlapBox holds half extents: 0.8 - 0.5 = 0.3 lies inside the
    // sphere, which ends at 0.5. Taken as full sizes, the box would begin at 0.55 and miss it.
    out.clear();
    // A thin box along x reaches b but not the trigger on +z.
    EXPECT_EQ(world.overlapBox({0.8f, 0, 0}, {0.5f, 0.1f, 0.1f}, glm::quat(1, 0, 0, 0), {}, out), 2u);
    EXPECT_TRUE(contains(out, a) && contains(out, b));

    out.clear();
    // Turned 90 degrees about y, the same box reaches along z instead.
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    EXPECT_EQ(world.overlapBox({0, 0, 0.8f}, {0.5f, 0.1f, 0.1f}, turned, {}, out), 2u);
    EXPECT_TRUE(contains(out, a) && contains(out, c));
}

TEST(Queries, SweepsReportFirstObstacleAndIgnoreSurfacesLeftBehind) {
    PhysicsWorld world;
    const ColliderId wall = addBox(world, {0, 1, 3}, {4, 2, 1});
    // The second argument is the end point of the sweep, and the distance is how far the centre
    // travels: the wall's face at z = 2.5 less the radius 0.5 gives 2.0.
    const auto hit = world.sweepSphere({0, 1, 0}, {0, 1, 5}, 0.5f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);
    EXPECT_NEAR(hit->distance, 2.0f, 1e-2f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);

    // The side of the upright capsule touches first, so the radius of 0.3 decides: 2.5 - 0.3 =
    // 2.2.
    const auto capsule = world.sweepCapsule({0, 1, 0}, {0, 1, 5}, 0.3f, 1.8f);
    ASSERT_TRUE(capsule);
    EXPECT_NEAR(capsule->distance, 2.2f, 1e-2f);

    // Starting in contact with the wall and moving away is not a hit.
    EXPECT_FALSE(world.sweepSphere({0, 1, 2.0f}, {0, 1, -2}, 0.5f));
}

} // namespace
} // namespace dusk
