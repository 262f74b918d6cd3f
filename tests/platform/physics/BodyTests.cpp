/*
 * Checks how bodies attached to colliders move in a PhysicsWorld: falling, sleeping, impulses and
 * forces, and the switch between kinematic and dynamic. Each test makes its own world, creates
 * colliders, attaches bodies and then steps by kStep, because motion and the movedBodies() list
 * come from step(). Kinematic bodies follow setPose(), while dynamic ones answer to velocity,
 * force and gravity. The last test covers ids that outlive their collider.
 */
#include "PhysicsFixtures.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

using test::kStep;

TEST(Bodies, DynamicBoxFallsOntoTheFloorAndSleeps) {
    PhysicsWorld world;
    test::addFloor(world);
    // The trailing 7 is the user handle that movedBodies() gives back, by which a caller can tell
    // whose pose changed.
    const ColliderId box = test::addBox(world, {0, 3, 0}, {0.5f, 0.5f, 0.5f}, 0, "Box", 7);
    world.attachBody(box, {});
    bool reported = false;
    for (int i = 0; i < 10; ++i) {
        world.step(kStep);
        // Only the falling box is listed, not the floor; the size is asserted first because
        // element 0 is read next.
        ASSERT_EQ(world.movedBodies().size(), 1u);
        EXPECT_EQ(world.movedBodies()[0].userHandle, 7u);
        reported = true;
    }
    EXPECT_TRUE(reported);
    EXPECT_LT(world.position(box).y, 3.0f);
    test::stepFor(world, 5.0f);
    // The sizes are full extents, so a 0.5 box rests with its centre at 0.25. The fall takes about
    // 0.75 s, which leaves the rest of the 5 s for settling and going to sleep.
    EXPECT_NEAR(world.position(box).y, 0.25f, 0.02f);
    EXPECT_TRUE(world.isSleeping(box));
    EXPECT_TRUE(world.movedBodies().empty()); // asleep: nothing to write back
    world.addImpulse(box, {0, 2, 0});
    // The impulse wakes the body at once, before any step.
    EXPECT_FALSE(world.isSleeping(box));
}

TEST(Bodies, VelocityImpulseForceAndGravitySwitch) {
    PhysicsWorld world;
    const ColliderId ball = test::addSphere(world, {0, 10, 0}, 0.2f);
    BodyDesc body;
    body.mass = 2.0f;
    body.useGravity = false;
    world.attachBody(ball, body);

    test::stepFor(world, 0.5f);
    EXPECT_NEAR(world.position(ball).y, 10.0f, 1e-5f);

    world.addImpulse(ball, {5, 0, 0}); // impulse / mass
    // 5 / 2 = 2.5, visible without a step.
    EXPECT_NEAR(world.linearVelocity(ball).x, 2.5f, 1e-5f);
    world.setLinearVelocity(ball, {0, 0, 1});
    world.step(kStep);
    // Setting the velocity replaced the 2.5 along x; one step of 0.02 s at speed 1 moves the ball
    // 0.02.
    EXPECT_NEAR(world.position(ball).z, 0.02f, 1e-5f);

    world.addForce(ball, {0, 0, 100}); // one step: dv = F / m * dt
    world.step(kStep);
    // 100 / 2 * 0.02 adds 1 to the speed of 1 it already had.
    EXPECT_NEAR(world.linearVelocity(ball).z, 2.0f, 1e-4f);
    world.step(kStep); // the force does not last
    EXPECT_NEAR(world.linearVelocity(ball).z, 2.0f, 1e-4f);

    world.setAngularVelocity(ball, {0, 90, 0});
    EXPECT_NEAR(world.angularVelocity(ball).y, 90.0f, 1e-3f);

    // Cleared so that the speed read below comes from a single step of gravity.
    world.setLinearVelocity(ball, {0, 0, 0});
    world.setUseGravity(ball, true);
    world.step(kStep);
    EXPECT_NEAR(world.linearVelocity(ball).y, -9.81f * kStep, 1e-4f);
}

TEST(Bodies, KinematicBodyFollowsItsPoseAndPushesDynamicOnes) {
    PhysicsWorld world;
    test::addFloor(world);
    const ColliderId pusher = test::addBox(world, {-2, 0.5f, 0}, {1, 1, 1});
    world.attachBody(pusher, {.kinematic = true});
    const ColliderId crate = test::addBox(world, {0, 0.5f, 0}, {1, 1, 1});
    world.attachBody(crate, {});
    // Lets the crate settle before it is pushed.
    test::stepFor(world, 0.5f);

    for (int i = 0; i < 50; ++i) {
        // Moves 0.05 per step, ending at -2 + 0.05 * 49 = 0.45. The pusher's front face is then at
        // 0.95, which puts the crate's centre near 1.45.
        world.setPose(pusher, {-2.0f + 0.05f * static_cast<float>(i), 0.5f, 0}, glm::quat(1, 0, 0, 0));
        world.step(kStep);
    }
    EXPECT_NEAR(world.position(pusher).x, 0.45f, 1e-5f);
    EXPECT_GT(world.position(crate).x, 1.0f);
    world.setLinearVelocity(pusher, {5, 0, 0}); // ignored: kinematic bodies move by pose only
    world.step(kStep);
    // At speed 5, two steps would carry it 0.2 further, far outside the tolerance.
    world.step(kStep);
    EXPECT_NEAR(world.position(pusher).x, 0.45f, 1e-5f);
}

TEST(Bodies, SwitchingKinematicKeepsPoseAndReportsMoves) {
    PhysicsWorld world;
    const ColliderId box = test::addBox(world, {0, 5, 0}, {1, 1, 1});
    world.attachBody(box, {.kinematic = true});
    test::stepFor(world, 0.2f);
    EXPECT_EQ(world.position(box), glm::vec3(0, 5, 0));
    // A kinematic body that nobody moves is not reported, and gravity leaves it alone.
    EXPECT_TRUE(world.movedBodies().empty());
    world.setKinematic(box, false);
    EXPECT_TRUE(world.isDynamic(box));
    world.step(kStep);
    ASSERT_EQ(world.movedBodies().size(), 1u);
    EXPECT_LT(world.movedBodies()[0].position.y, 5.0f);
}

// A carried object is kinematic and jumps from the hand to where it is put
// down; let go of, it must not fly off with the speed of that jump.
TEST(Bodies, ABodyLetGoOfAfterAKinematicMoveStartsAtRest) {
    PhysicsWorld world;
    const ColliderId mug = test::addBox(world, {0, 5, 0}, {0.1f, 0.1f, 0.1f});
    // Gravity is off so that any drift after the release can only be leftover speed.
    world.attachBody(mug, {.kinematic = true, .useGravity = false});
    world.step(kStep);
    // A jump of 5 units in one 0.02 s step amounts to a speed of 250, which must be gone when the
    // body turns dynamic.
    world.setPose(mug, {3, 5, 4}, glm::quat(1, 0, 0, 0));
    world.step(kStep);
    world.setKinematic(mug, false);
    test::stepFor(world, 0.5f);
    EXPECT_LT(glm::distance(world.position(mug), glm::vec3(3, 5, 4)), 1e-3f);
}

TEST(Bodies, MeshCollidersStayKinematic) {
    PhysicsWorld world;
    const glm::vec3 vertices[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    const std::uint32_t indices[] = {0, 1, 2};
    ColliderDesc d;
    d.shape.kind = ShapeKind::Mesh;
    d.shape.mesh = world.createMesh(vertices, indices);
    d.tag = "Rock";
    const ColliderId rock = world.createCollider(d);
    LogCapture capture;
    // The default description asks for a dynamic body; a mesh gets a kinematic one instead, and a
    // log message.
    world.attachBody(rock, {});
    EXPECT_TRUE(world.isKinematic(rock));
    EXPECT_TRUE(capture.contains("mesh collider (tag 'Rock') cannot be dynamic"));
}

TEST(Bodies, StaleIdsAreHarmless) {
    PhysicsWorld world;
    const ColliderId box = test::addBox(world, {0, 0, 0}, {1, 1, 1});
    world.destroyCollider(box);
    const ColliderId reused = test::addBox(world, {0, 0, 0}, {1, 1, 1});
    // The new collider takes over the freed slot, so the slot alone cannot tell the two ids apart;
    // the old one must still count as invalid.
    EXPECT_EQ(reused.slot, box.slot);
    EXPECT_FALSE(world.isValid(box));
    LogCapture capture;
    world.setPose(box, {1, 1, 1}, glm::quat(1, 0, 0, 0));
    world.destroyCollider(box);
    EXPECT_TRUE(capture.contains("PhysicsWorld.setPose: collider"));
    // Neither call through the old id may reach the collider that now holds its slot.
    EXPECT_EQ(world.position(reused), glm::vec3(0.0f));
    EXPECT_TRUE(world.isValid(reused));
}

} // namespace
} // namespace dusk
