#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "support/PhysicsScene.h"

namespace dusk {
namespace {

using test::addBox;
using test::kStep;

// A dynamic box of `size` at `center`.
ColliderId addBody(PhysicsWorld& world, const glm::vec3& center, const glm::vec3& size) {
    const ColliderId id = addBox(world, center, size);
    world.attachBody(id, BodyDesc{});
    return id;
}

glm::vec3 worldPoint(const PhysicsWorld& world, ColliderId id, const glm::vec3& local) {
    return world.position(id) + world.rotation(id) * local;
}

// A plank hinged to the world at its left end, level at the start: gravity
// swings it down until the limit holds it.
struct HingeCase {
    float lower, upper;
    float expectedRest; // where gravity leaves it, degrees
};

class HingeLimit : public ::testing::TestWithParam<HingeCase> {};

TEST_P(HingeLimit, GravityPressesThePlankAgainstTheLimitAndTheAnchorHolds) {
    const HingeCase c = GetParam();
    PhysicsWorld world;
    const ColliderId plank = addBody(world, {0.5f, 2.0f, 0.0f}, {1.0f, 0.1f, 0.1f});
    JointDesc d;
    d.body = plank;
    d.anchor = {-0.5f, 0.0f, 0.0f};
    d.axis = {0.0f, 0.0f, 1.0f};
    d.lowerLimit = c.lower;
    d.upperLimit = c.upper;
    const JointId hinge = world.createJoint(d);
    ASSERT_TRUE(world.isValid(hinge));

    float lowest = 0.0f, highest = 0.0f;
    for (float t = 0.0f; t < 3.0f; t += kStep) {
        world.step(kStep);
        lowest = std::min(lowest, world.hingeAngle(hinge));
        highest = std::max(highest, world.hingeAngle(hinge));
        EXPECT_LT(glm::distance(worldPoint(world, plank, d.anchor), glm::vec3(0.0f, 2.0f, 0.0f)), 0.02f) << t;
    }
    EXPECT_GE(lowest, c.lower - 3.0f);
    EXPECT_LE(highest, c.upper + 3.0f);
    EXPECT_NEAR(world.hingeAngle(hinge), c.expectedRest, 3.0f);
}

// Swinging down about +z is a negative angle; at -90 it hangs straight down.
INSTANTIATE_TEST_SUITE_P(Joints, HingeLimit,
                         ::testing::Values(HingeCase{-30.0f, 30.0f, -30.0f}, HingeCase{-60.0f, 10.0f, -60.0f},
                                           HingeCase{-90.0f, 90.0f, -90.0f}));

// Four links, each joined to the one above by a cone-twist joint and the
// first to the world, laid out level so that they fall and swing.
struct Chain {
    static constexpr int kLinks = 4;
    static constexpr float kLength = 0.5f;
    PhysicsWorld world;
    std::vector<ColliderId> links;
    std::vector<JointId> joints;

    Chain() {
        for (int i = 0; i < kLinks; ++i) {
            links.push_back(addBody(world, {(i + 0.5f) * kLength, 3.0f, 0.0f}, {kLength, 0.08f, 0.08f}));
            JointDesc d;
            d.kind = JointKind::ConeTwist;
            d.body = links.back();
            d.connected = i == 0 ? ColliderId{} : links[i - 1];
            d.anchor = {-kLength / 2, 0.0f, 0.0f};
            d.swingLimit1 = d.swingLimit2 = 70.0f;
            joints.push_back(world.createJoint(d));
        }
    }
    // The largest gap between a link's start and the end of the one before it.
    float widestGap() const {
        float gap = glm::distance(worldPoint(world, links[0], {-kLength / 2, 0, 0}), glm::vec3(0.0f, 3.0f, 0.0f));
        for (int i = 1; i < kLinks; ++i) {
            gap = std::max(gap, glm::distance(worldPoint(world, links[i], {-kLength / 2, 0, 0}),
                                              worldPoint(world, links[i - 1], {kLength / 2, 0, 0})));
        }
        return gap;
    }
};

TEST(Joints, AConeTwistChainFallsStaysJoinedAndHangs) {
    Chain chain;
    for (JointId j : chain.joints) ASSERT_TRUE(chain.world.isValid(j));
    for (float t = 0.0f; t < 6.0f; t += kStep) {
        chain.world.step(kStep);
        ASSERT_LT(chain.widestGap(), 0.08f) << t;
    }
    // Hanging: every link lower than the one above it, the last well below the anchor.
    for (int i = 1; i < Chain::kLinks; ++i) {
        EXPECT_LT(chain.world.position(chain.links[i]).y, chain.world.position(chain.links[i - 1]).y);
    }
    EXPECT_LT(chain.world.position(chain.links.back()).y, 3.0f - 1.2f);
}

TEST(Joints, ABodyTurnedKinematicAndBackKeepsItsJoints) {
    Chain chain;
    test::stepFor(chain.world, 0.5f);
    for (ColliderId link : chain.links) chain.world.setKinematic(link, true);
    test::stepFor(chain.world, 0.2f);
    for (ColliderId link : chain.links) chain.world.setKinematic(link, false);
    for (JointId j : chain.joints) EXPECT_TRUE(chain.world.isValid(j));
    test::stepFor(chain.world, 2.0f);
    EXPECT_LT(chain.widestGap(), 0.08f);
}

// What ends the middle link's part of the chain: its joints (to the link
// above and from the link below) go, the others stay, and stepping goes on.
struct Removal {
    const char* name;
    void (*remove)(PhysicsWorld&, ColliderId);
};

class JointRemoval : public ::testing::TestWithParam<Removal> {};

TEST_P(JointRemoval, EndsTheJointsOfThatBodyOnly) {
    Chain chain;
    test::stepFor(chain.world, 0.3f);
    GetParam().remove(chain.world, chain.links[1]);
    EXPECT_TRUE(chain.world.isValid(chain.joints[0]));
    EXPECT_FALSE(chain.world.isValid(chain.joints[1]));
    EXPECT_FALSE(chain.world.isValid(chain.joints[2]));
    EXPECT_TRUE(chain.world.isValid(chain.joints[3]));
    const float startY = chain.world.position(chain.links[2]).y;
    test::stepFor(chain.world, 1.0f);
    EXPECT_LT(chain.world.position(chain.links[2]).y, startY - 2.0f); // links 2 and 3 fall free
    chain.world.destroyJoint(chain.joints[1]);                          // a stale id is harmless
}

INSTANTIATE_TEST_SUITE_P(Joints, JointRemoval,
                         ::testing::Values(Removal{"Destroyed", [](PhysicsWorld& w, ColliderId id) { w.destroyCollider(id); }},
                                           Removal{"BodyDetached", [](PhysicsWorld& w, ColliderId id) { w.detachBody(id); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Joints, AJointWithoutTwoBodiesIsRefused) {
    PhysicsWorld world;
    const ColliderId plain = addBox(world, {0, 0, 0}, {1, 1, 1});
    const ColliderId body = addBody(world, {0, 2, 0}, {1, 1, 1});
    LogCapture log;
    JointDesc d;
    d.body = plain;
    EXPECT_FALSE(world.createJoint(d).valid());
    d.body = body;
    d.connected = plain;
    EXPECT_FALSE(world.createJoint(d).valid());
    EXPECT_EQ(log.count("PhysicsWorld.createJoint: both ends must be distinct colliders with bodies"), 2);
}

// The component: a door leaf hinged to its frame's body by path, and the
// frame's object destroyed under it.
TEST(Joints, AHingeJointComponentJoinsTwoObjectsAndEndsWithEither) {
    test::PhysicsScene scene;
    SceneObject& frame = scene.object("Frame", {0, 2, 0});
    scene.box(frame, {0.1f, 2.0f, 0.1f});
    scene.add<Rigidbody>(frame, [](Rigidbody& b) { b.setKinematic(true); });
    SceneObject& leaf = scene.object("Leaf", {0.5f, 2, 0});
    scene.box(leaf, {1.0f, 2.0f, 0.05f});
    scene.add<Rigidbody>(leaf);
    HingeJoint& hinge = scene.add<HingeJoint>(leaf, [&](HingeJoint& h) {
        h.anchor = {-0.5f, 0, 0};
        h.axis = {0, 1, 0};
        h.lowerLimit = -80.0f;
        h.upperLimit = 80.0f;
        h.connectedBody = Ref<Rigidbody>(frame.getComponent<Rigidbody>());
    });
    scene.frames(2);
    ASSERT_TRUE(hinge.isConnected());
    leaf.getComponent<Rigidbody>()->addTorqueImpulse({0, 5, 0});
    scene.frames(50);
    EXPECT_NEAR(leaf.transform().position().y, 2.0f, 0.05f); // held up against gravity
    EXPECT_LE(std::abs(hinge.angle()), 83.0f);

    scene.runtime.destroy(&frame);
    scene.frames(2);
    EXPECT_FALSE(hinge.isConnected());
    scene.frames(25);
    EXPECT_LT(leaf.transform().position().y, 1.0f); // falls once nothing holds it
}

} // namespace
} // namespace dusk
