/*
 * Drives a capsule character through small physics worlds and checks where it ends up, whether it
 * is grounded and which hits it reports. Each test builds its geometry, creates a CharacterMover
 * above the ground and moves it once per fixed step, mostly through Walker, which picks the
 * vertical speed from the grounded state left by the previous move. Tests that involve loose
 * bodies or events also step the world, after the character's move in each iteration.
 */
#include "PhysicsFixtures.h"

#include "platform/physics/CharacterMover.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dusk {
namespace {

using test::addBox;
using test::kStep;

const glm::quat kNoRotation{1, 0, 0, 0};

// Walks like the player: a horizontal velocity, a stick-to-ground speed
// while grounded, doubled gravity while airborne.
struct Walker {
    CharacterMover& cc;
    float vy = 0.0f;
    void step(const glm::vec3& horizontalVelocity) {
        // The grounded state comes from the last move, so it has to be read before the next one.
        // On leaving the ground, gravity adds to the -10 still held in vy; the fall does not start
        // from zero.
        vy = cc.isGrounded() ? -10.0f : vy - 2.0f * 9.81f * kStep;
        cc.move((horizontalVelocity + glm::vec3(0, vy, 0)) * kStep, kStep);
    }
    void walk(const glm::vec3& horizontalVelocity, float seconds) {
        for (float t = 0; t < seconds; t += kStep) step(horizontalVelocity);
    }
};

// The position is the capsule's centre. With a height of 2, a y of 1.01 puts the feet 0.01 above a
// floor at y = 0, so the character starts clear of it and settles to about 1.0. The layer and the
// handle are relied on further down: a ray cast masks layer 10 and an event filter looks for 500.
CharacterDesc standingAt(const glm::vec3& position) {
    CharacterDesc d;
    d.position = position;
    d.tag = "Player";
    d.layer = 10;
    d.userHandle = 500;
    return d;
}

// A ramp as a mesh quad from (x0, y0) to (x1, y1) along x, 10 wide in z.
ColliderId addMeshRamp(PhysicsWorld& world, float x0, float y0, float x1, float y1) {
    const glm::vec3 v[] = {{x0, y0, -5}, {x1, y1, -5}, {x1, y1, 5}, {x0, y0, 5}};
    // With x0 < x1 this winding makes both triangles face up, the side the character walks on.
    // Swapping two indices of a triangle would turn its face down.
    const std::uint32_t i[] = {0, 2, 1, 0, 3, 2};
    ColliderDesc d;
    d.shape.kind = ShapeKind::Mesh;
    d.shape.mesh = world.createMesh(v, i);
    return world.createCollider(d);
}

// The same ramp as a thin box whose top face runs from (x0, y0) to (x1, y1).
ColliderId addBoxRamp(PhysicsWorld& world, float x0, float y0, float x1, float y1) {
    const float length = std::hypot(x1 - x0, y1 - y0);
    const float angle = std::atan2(y1 - y0, x1 - x0);
    const glm::quat rotation = glm::angleAxis(angle, glm::vec3(0, 0, 1));
    const glm::vec3 top{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0};
    // The centre lies half the thickness, 0.1, below the middle of the top face, measured along
    // the tilted normal. Going straight down instead would shift the walking surface away from the
    // two given end points.
    ColliderDesc d = test::boxDesc(top - rotation * glm::vec3(0, 0.1f, 0), {length, 0.2f, 10});
    d.rotation = rotation;
    return world.createCollider(d);
}

TEST(CharacterMover, ClimbsLowStepsAndStopsAtTallOnes) {
    struct Case {
        float stepHeight;
        float speed;
        bool climbs;
    };
    // The step limit lies between 0.25, which is climbed at 2, 4 and 10 u/s, and 0.35, which is
    // not. Speed must not change the outcome, so a fast run does not carry the capsule over a 0.5
    // step.
    const Case cases[] = {{0.1f, 4, true}, {0.25f, 4, true}, {0.25f, 10, true}, {0.25f, 2, true},
                          {0.5f, 4, false}, {0.5f, 10, false}, {0.35f, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.stepHeight << " at " << c.speed << " u/s");
        PhysicsWorld world;
        test::addFloor(world);
        addBox(world, {11, c.stepHeight * 0.5f, 0}, {20, c.stepHeight, 10}); // riser at x = 1
        CharacterMover cc(world, standingAt({-1, 1.01f, 0}));
        Walker walker{cc};
        walker.walk({c.speed, 0, 0}, 2.0f);
        if (c.climbs) {
            EXPECT_GT(cc.position().x, 1.5f);
            // The centre rides 1 above the surface, so after a 0.25 step it is expected at 1.25.
            EXPECT_NEAR(cc.position().y, 1.0f + c.stepHeight, 0.03f);
        } else {
            // The round bottom may lean on the edge, a little past the riser minus the radius.
            EXPECT_LT(cc.position().x, 0.6f);
            EXPECT_NEAR(cc.position().y, 1.0f, 0.03f);
        }
        EXPECT_TRUE(cc.isGrounded());
    }
}

TEST(CharacterMover, StaysGroundedRunningDownRamps) {
    using Builder = ColliderId (*)(PhysicsWorld&, float, float, float, float);
    struct Case {
        const char* name;
        Builder ramp;
        float degrees;
    };
    for (const Case& c : {Case{"mesh 30", addMeshRamp, 30}, Case{"box 30", addBoxRamp, 30},
                          Case{"box 40", addBoxRamp, 40}}) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        // A drop of 2 at 30 degrees takes 2 / tan 30, about 3.46 units along x.
        const float run = 2.0f / std::tan(glm::radians(c.degrees));
        addBox(world, {-5, 1, 0}, {10, 2, 10});             // platform, top y = 2, ends at x = 0
        c.ramp(world, 0, 2, run, 0);                         // down to y = 0
        addBox(world, {run + 10, -0.5f, 0}, {20, 1, 10});    // floor beyond
        CharacterMover cc(world, standingAt({-2, 3.01f, 0}));
        Walker walker{cc};
        // A short stand lets the capsule touch the platform first; otherwise the 0.01 gap at the
        // start could count as an airborne step.
        walker.walk({0, 0, 0}, 0.1f);
        ASSERT_TRUE(cc.isGrounded());
        int airborne = 0;
        for (float t = 0; t < 1.0f; t += kStep) {
            // At 10 u/s a 40 degree ramp falls away at 10 * tan 40, about 8.4 u/s. The -10 stick
            // speed outruns that, so contact can hold on the steepest case here.
            walker.step({10, 0, 0});
            if (!cc.isGrounded()) ++airborne;
        }
        EXPECT_EQ(airborne, 0);
        EXPECT_GT(cc.position().x, run + 1.0f);
        EXPECT_NEAR(cc.position().y, 1.0f, 0.03f);
    }
}

TEST(CharacterMover, SlopeLimitDecidesWhichRampsCanBeClimbed) {
    for (float degrees : {20.0f, 40.0f, 55.0f, 70.0f}) {
        SCOPED_TRACE(degrees);
        PhysicsWorld world;
        test::addFloor(world);
        const float rise = 3.0f;
        // The mesh ends at its top edge with nothing behind it. A character that gets up the 20
        // degree ramp walks off the far side within the 3 seconds, which is why the highest point
        // is recorded and not the final one.
        addMeshRamp(world, 1, 0, 1 + rise / std::tan(glm::radians(degrees)), rise);
        CharacterMover cc(world, standingAt({0, 1.01f, 0}));
        Walker walker{cc};
        float highest = 0;
        for (float t = 0; t < 3.0f; t += kStep) {
            walker.step({4, 0, 0});
            highest = std::max(highest, cc.position().y);
        }
        // The expectation follows the mover's own limit, so a changed default moves the boundary
        // without an edit here. The angles keep clear of borderline contact only while the limit
        // is not close to one of them.
        if (degrees < cc.slopeLimit()) {
            EXPECT_GT(highest, 1.0f + rise - 0.1f);
        } else {
            EXPECT_LT(highest, 1.0f + 0.5f);
        }
    }
}

TEST(CharacterMover, NeverPassesThroughWallsAtRunningSpeed) {
    struct Case {
        const char* name;
        bool mesh;
        glm::vec3 velocity;
    };
    const Case cases[] = {{"thin box head on", false, {10, 0, 0}},
                          {"thin box at an angle", false, {10, 0, 4}},
                          {"mesh quad head on", true, {10, 0, 0}},
                          {"mesh quad at an angle", true, {9, 0, -5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        test::addFloor(world);
        if (c.mesh) {
            // The quad's winding faces -x, toward the approaching character.
            const glm::vec3 v[] = {{2, 0, -20}, {2, 0, 20}, {2, 3, 20}, {2, 3, -20}};
            const std::uint32_t i[] = {0, 1, 2, 0, 2, 3};
            ColliderDesc d;
            d.shape.kind = ShapeKind::Mesh;
            d.shape.mesh = world.createMesh(v, i);
            world.createCollider(d);
        } else {
            // The near face is at 2.025 - 0.025 = 2, the same plane as the mesh quad, so both
            // kinds of wall share the limits below.
            addBox(world, {2.025f, 1.5f, 0}, {0.05f, 3, 40});
        }
        CharacterMover cc(world, standingAt({0, 1.01f, 0}));
        Walker walker{cc};
        float furthest = 0;
        for (float t = 0; t < 2.0f; t += kStep) {
            walker.step(c.velocity);
            furthest = std::max(furthest, cc.position().x);
        }
        // The capsule radius is 0.5, so its centre may come no nearer than x = 1.5. The second
        // bound makes sure that it did reach the wall and was not stopped early.
        EXPECT_LT(furthest, 2.0f - 0.5f + 1e-3f);
        EXPECT_GT(furthest, 2.0f - 0.5f - 0.05f);
        if (c.velocity.z != 0) {
            EXPECT_GT(std::abs(cc.position().z), 1.0f); // slid along the wall
        }
    }
}

TEST(CharacterMover, FastFallsLandOnThinFloors) {
    PhysicsWorld world;
    // The floor is only 0.05 thick and the feet start 59 units above it, so a mover that tested
    // just the end position of a step could skip it.
    addBox(world, {0, -0.025f, 0}, {10, 0.05f, 10});
    CharacterMover cc(world, standingAt({0, 60, 0}));
    Walker walker{cc};
    walker.walk({0, 0, 0}, 4.0f); // reaches about 70 u/s: 1.4 units per step
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_NEAR(cc.position().y, 1.0f, 0.03f);
    // The walker still asks for -10 while grounded, so velocity() has to report the movement
    // achieved, not the one requested.
    EXPECT_NEAR(cc.velocity().y, 0.0f, 1e-3f);
}

TEST(CharacterMover, HitCallbackNamesALooseBoxSoItCanBePushed) {
    PhysicsWorld world;
    test::addFloor(world);
    const ColliderId crate = addBox(world, {2, 0.5f, 0}, {1, 1, 1}, 0, "Caja", 77);
    // Without a body the crate would be static and dynamicBody would stay false.
    world.attachBody(crate, {});
    // The crate comes to rest before the character exists, so its settling does not affect the
    // hits.
    test::stepFor(world, 0.5f);
    CharacterMover cc(world, standingAt({0, 1.01f, 0}));
    std::vector<CharacterHit> crateHits;
    cc.setHitCallback([&](const CharacterHit& hit) {
        // The floor can be hit as well; just the crate matters here.
        if (hit.collider != crate) return;
        crateHits.push_back(hit);
        // The player's push: loose bodies not under the capsule get a horizontal speed.
        if (hit.dynamicBody && hit.moveDirection.y >= -0.3f) {
            world.setLinearVelocity(crate, {hit.moveDirection.x * 2, 0, hit.moveDirection.z * 2});
        }
    });
    Walker walker{cc};
    for (float t = 0; t < 1.5f; t += kStep) {
        walker.step({4, 0, 0});
        // The callback sets the crate's velocity during the move, and this step then carries it
        // out.
        world.step(kStep);
    }
    ASSERT_FALSE(crateHits.empty());
    const CharacterHit& hit = crateHits.front();
    EXPECT_EQ(hit.userHandle, 77u);
    EXPECT_TRUE(hit.hasBody);
    EXPECT_TRUE(hit.dynamicBody);
    // The walker asks for a diagonal move, 4 forward and 10 down, yet the hit reports a purely
    // horizontal direction. The push test on moveDirection.y depends on that: the raw diagonal
    // would have a y of about -0.93 and count as underfoot.
    EXPECT_NEAR(hit.moveDirection.x, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.moveDirection.y, 0.0f, 1e-4f);
    // The normal points from the crate back to the character.
    EXPECT_LT(hit.normal.x, -0.9f);
    EXPECT_GT(world.position(crate).x, 3.0f);
}

TEST(CharacterMover, HitsFromABoxUnderfootPointDown) {
    PhysicsWorld world;
    test::addFloor(world);
    // The top is at y = 1, so the capsule centre starts at 2.01. Walking 0.5 units stays well
    // inside the half width of 1.5, so no side of the crate can be touched.
    const ColliderId crate = addBox(world, {0, 0.5f, 0}, {3, 1, 3});
    world.attachBody(crate, {.mass = 20});
    test::stepFor(world, 0.5f);
    CharacterMover cc(world, standingAt({0, 2.01f, 0}));
    int underfoot = 0, other = 0;
    cc.setHitCallback([&](const CharacterHit& hit) {
        if (hit.collider != crate) return;
        (hit.moveDirection.y < -0.3f ? underfoot : other)++;
    });
    Walker walker{cc};
    walker.walk({1, 0, 0}, 0.5f);
    EXPECT_GT(underfoot, 10);
    EXPECT_EQ(other, 0);
    EXPECT_TRUE(cc.isGrounded());
}

TEST(CharacterMover, UnstuckPassPushesOutOfPenetration) {
    PhysicsWorld world;
    test::addFloor(world);
    addBox(world, {1, 1, 0}, {1, 2, 4}); // spans x 0.5..1.5; the capsule reaches to x 0.5 + 0.2
    CharacterMover cc(world, standingAt({0.2f, 1.01f, 0}));
    cc.move({0, -0.2f, 0}, kStep);
    // The overlap is 0.7 - 0.5 = 0.2, so the shortest way out moves the centre from 0.2 back to 0.
    // The move itself has no horizontal part.
    EXPECT_NEAR(cc.position().x, 0.0f, 0.02f);
    std::vector<Penetration> left;
    QueryFilter filter;
    // The character's own collider is in the world and would otherwise be found overlapping
    // itself.
    filter.ignore = cc.collider();
    world.capsulePenetrations(cc.position(), cc.radius(), cc.height(), filter, left);
    EXPECT_TRUE(left.empty());
}

TEST(CharacterMover, CrouchedCapsulePassesUnderALowCeiling) {
    for (bool crouched : {false, true}) {
        SCOPED_TRACE(crouched ? "crouched" : "standing");
        PhysicsWorld world;
        test::addFloor(world);
        addBox(world, {4, 2.25f, 0}, {4, 1.5f, 10}); // underside at y = 1.5
        CharacterMover cc(world, standingAt({0, 1.01f, 0}));
        if (crouched) {
            const float low = 2.0f / 2.2f;
            cc.setHeight(low);
            // Changing the height leaves the centre where it is. Lowering it by half the lost
            // height, (2 - 0.909) / 2 or about 0.545, keeps the feet near the floor instead of
            // leaving them in the air.
            cc.setPosition(cc.position() - glm::vec3(0, (2.0f - low) * 0.5f, 0));
        }
        Walker walker{cc};
        walker.walk({4, 0, 0}, 1.5f);
        if (crouched) {
            EXPECT_GT(cc.position().x, 3.0f);
        } else {
            EXPECT_LT(cc.position().x, 1.5f);
        }
        // The collider in the world has the controller's shape.
        const float above = crouched ? 1.45f : 2.9f; // under the ceiling, or in the open before it
        // The mask admits only layer 10, so neither floor nor ceiling can answer for the
        // character. This proves that the collider followed both the new height and the moves.
        const auto top = world.rayCast({cc.position().x, above, 0}, {0, -1, 0}, 2.0f, {1u << 10});
        ASSERT_TRUE(top);
        EXPECT_NEAR(top->point.y, cc.position().y + cc.halfHeight(), 0.01f);
    }
}

TEST(CharacterMover, TriggersSeeTheCapsuleAndItsTag) {
    PhysicsWorld world;
    test::addFloor(world);
    ColliderDesc ladder = test::boxDesc({3, 1.5f, 0}, {1, 3, 1}, 0, "Escalera", 9);
    ladder.trigger = true;
    world.createCollider(ladder);
    CharacterMover cc(world, standingAt({0, 1.01f, 0}));
    Walker walker{cc};
    int enters = 0, exits = 0;
    for (float t = 0; t < 3.0f; t += kStep) {
        walker.step({4, 0, 0});
        world.step(kStep);
        // The events are read after every step so that a single enter or exit cannot be missed.
        for (const PhysicsEvent& e : world.events()) {
            // Both parties get an event for the same overlap; counting just the character's side
            // keeps the totals at one.
            if (e.selfHandle != 500) continue;
            EXPECT_EQ(e.otherTag, "Escalera");
            enters += e.type == PhysicsEventType::Enter;
            exits += e.type == PhysicsEventType::Exit;
        }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    // The ladder spans x 2.5 to 3.5 and is passed at full speed: a trigger does not block the
    // mover.
    EXPECT_GT(cc.velocity().x, 3.9f);
}

} // namespace
} // namespace dusk
