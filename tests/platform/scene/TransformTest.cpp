/*
 * Pins down the rotation conventions of the math helpers and then the scene hierarchy built on
 * them. The math tests compare rotations by the angle between them or by where they send an axis,
 * because one rotation can have several Euler triples or quaternion signs. The hierarchy test is
 * one running story: each step starts from the pose the step before it left, so its order matters.
 */
#include <gtest/gtest.h>

#include "platform/scene/ComponentRegistry.h"

#include "platform/base/MathUtil.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace dusk {
namespace {

// The tolerance applies to each axis by itself, not to the distance between the points.
void expectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerConventions) {
    // Positive pitch looks down, positive yaw turns right, z is applied first.
    expectNear(math::fromEuler({30, 0, 0}) * math::kForward, {0, -0.5f, 0.866025f});
    expectNear(math::fromEuler({0, 90, 0}) * math::kForward, {1, 0, 0});
    expectNear(math::fromEuler({0, 0, 90}) * math::kRight, {0, 1, 0});
    // The rightmost factor acts first: 30 about z, then 45 about x, then 90 about y.
    const glm::quat composed = math::fromEuler({0, 90, 0}) * math::fromEuler({45, 0, 0}) * math::fromEuler({0, 0, 30});
    EXPECT_LT(math::angleBetween(math::fromEuler({45, 90, 30}), composed), 1e-3f);
}

TEST(MathTest, EulerRoundTripReadsZeroTo360) {
    const glm::vec3 cases[] = {{10, 20, 30}, {-30, 0, 0}, {0, -90, 0}, {80, 200, 10}, {0, 359, 0}};
    for (const glm::vec3& e : cases) {
        const glm::vec3 back = math::toEuler(math::fromEuler(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Compares rotations, not triples, since {-30, 0, 0} comes back in another form and is
        // still correct.
        EXPECT_LT(math::angleBetween(math::fromEuler(back), math::fromEuler(e)), 1e-2f) << e.x << " " << e.y;
    }
    // -30 + 360 = 330.
    EXPECT_NEAR(math::toEuler(math::fromEuler({-30, 0, 0})).x, 330.0f, 1e-3f);
}

TEST(MathTest, AngleHelpersAndBlends) {
    EXPECT_FLOAT_EQ(math::wrap360(-90.0f), 270.0f);
    // The plain difference is 10 - 350 = -340; a full turn added gives the short way, 20. Swapping
    // the arguments flips the sign.
    EXPECT_FLOAT_EQ(math::deltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(math::deltaAngle(10.0f, 350.0f), -20.0f);
    const glm::quat a = math::fromEuler({0, 0, 0});
    const glm::quat b = math::fromEuler({0, 90, 0});
    EXPECT_NEAR(math::angleBetween(math::lerp(a, b, 0.5f), math::fromEuler({0, 45, 0})), 0.0f, 1e-2f);
    EXPECT_NEAR(math::angleBetween(math::lerp(a, b, 2.0f), b), 0.0f, 1e-2f);  // clamped
    // Without the clamp a factor of 1.5 carries the blend well past b.
    EXPECT_GT(math::angleBetween(math::lerpUnclamped(a, b, 1.5f), b), 10.0f);
    EXPECT_NEAR(math::angleBetween(math::slerp(a, b, 0.25f), math::fromEuler({0, 22.5f, 0})), 0.0f, 1e-2f);
    // The blend takes the short way even when the quaternion signs differ.
    EXPECT_NEAR(math::angleBetween(math::lerp(a, -b, 0.5f), math::fromEuler({0, 45, 0})), 0.0f, 1e-2f);
    expectNear(math::lookRotation({1, 0, 0}) * math::kForward, {1, 0, 0});
    expectNear(math::lookRotation({0, -1, 0}) * math::kForward, {0, -1, 0});
    // Forward to right about the up axis is positive, matching the sign of yaw.
    EXPECT_FLOAT_EQ(math::signedAngle({0, 0, 1}, {1, 0, 0}, math::kUp), 90.0f);
}

// A turn toward another direction stops at its limit, or arrives with the
// target's length; opposite directions still turn.
TEST(MathTest, RotateTowardsTurnsAtMostTheLimitAndTakesTheTargetsLength) {
    // The directions are 90 degrees apart, so the limit of 30 applies. The length is already the
    // target's 3, although the turn is not finished.
    const glm::vec3 step = math::rotateTowards({0, 0, 1}, {3, 0, 0}, 30.0f);
    EXPECT_NEAR(math::angleBetween(step, {0, 0, 1}), 30.0f, 1e-3f);
    EXPECT_NEAR(glm::length(step), 3.0f, 1e-5f);
    EXPECT_GT(step.x, 0.0f) << "toward the target";
    // Only 45 degrees separate these two, which is under the limit of 90, so the result is the
    // target itself.
    const glm::vec3 there = math::rotateTowards({0, 0, 1}, {2, 0, 2}, 90.0f);
    EXPECT_NEAR(glm::distance(there, glm::vec3(2, 0, 2)), 0.0f, 1e-5f);
    // Opposite vectors have a zero cross product and so give no turning axis. The test asks for a
    // 45 degree turn but not to which side.
    EXPECT_NEAR(math::angleBetween(math::rotateTowards({0, 0, 1}, {0, 0, -1}, 45.0f), {0, 0, 1}), 45.0f, 1e-3f);
}

TEST(TransformTest, HierarchyComposesAndReparentingKeepsTheWorldPose) {
    ComponentRegistry registry;
    Runtime rt(registry);
    SceneObject* parent = rt.createObject("parent");
    SceneObject* child = rt.createObject("child", &parent->transform());
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});
    child->transform().setLocalPosition({0, 0, 1});
    // The local offset of 1 along z is scaled to 2, turned onto +x by the yaw of 90, and added to
    // the parent's 10, which makes 12.
    expectNear(child->transform().position(), {12, 0, 0});
    expectNear(child->transform().forward(), {1, 0, 0});
    expectNear(child->transform().lossyScale(), {2, 2, 2});
    expectNear(parent->transform().inverseTransformPoint({12, 0, 0}), {0, 0, 1});

    // With no parent left to supply the scale of 2, the child's own local scale has to take it
    // over for the world pose to hold.
    child->transform().setParent(nullptr);
    expectNear(child->transform().position(), {12, 0, 0});
    expectNear(child->transform().localScale(), {2, 2, 2});
    // The parent has not moved in the meantime, so keeping the world pose must bring back the
    // first local offset.
    child->transform().setParent(&parent->transform(), true);
    expectNear(child->transform().localPosition(), {0, 0, 1});
    child->transform().setParent(&parent->transform());
    parent->transform().setParent(&child->transform());  // would make a cycle: refused
    EXPECT_EQ(parent->transform().parent(), nullptr);

    // The child sits at {12, 0, 0}, so the target is straight above it. Looking along the up axis
    // is the special case, as up then gives no hint about roll.
    child->transform().lookAt({12, 5, 0});
    expectNear(child->transform().forward(), {0, 1, 0});
    EXPECT_TRUE(child->transform().hasChanged);
}

} // namespace
} // namespace dusk
