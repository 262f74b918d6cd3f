/*
 * Checks which enter, stay and exit events the world reports for triggers and for solid contacts.
 * An event is delivered once to each party, with the other side's handle, tag and layer, so the
 * tests look at a pair from both directions. TriggerScene moves a kinematic sphere through a
 * trigger box; after each world step EventLog collects that step's events and counts them. Logging
 * after every step is essential, because the expectations are exact totals of enters and exits.
 */
#include "PhysicsFixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace dusk {
namespace {

using test::kStep;

// Counts events per (self handle, other handle, type) over many steps.
struct EventLog {
    struct Key {
        std::uint64_t self, other;
        PhysicsEventType type;
        // The map needs an ordering for its keys; the defaulted comparison goes by self, other,
        // then type.
        auto operator<=>(const Key&) const = default;
    };
    std::map<Key, int> counts;
    std::vector<PhysicsEvent> all;
    std::vector<std::string> otherTags;

    void take(const PhysicsWorld& world) {
        for (const PhysicsEvent& e : world.events()) {
            ++counts[{e.selfHandle, e.otherHandle, e.type}];
            all.push_back(e);
            otherTags.emplace_back(e.otherTag);
        }
    }
    int count(std::uint64_t self, std::uint64_t other, PhysicsEventType type) const {
        // A lookup with find leaves the map unchanged and lets a pair that never met count as 0.
        auto it = counts.find({self, other, type});
        return it == counts.end() ? 0 : it->second;
    }
};

constexpr std::uint64_t kZone = 1, kMover = 2;

// A trigger box on layer 4 tagged "Escalera" and a kinematic sphere on layer
// 6 tagged "Player" that the test moves through it along x.
struct TriggerScene {
    TriggerScene() {
        ColliderDesc zone = test::boxDesc({0, 0, 0}, {2, 2, 2}, 4, "Escalera", kZone);
        zone.trigger = true;
        // The local description hides the member of the same name, hence the explicit this.
        this->zone = world.createCollider(zone);
        mover = test::addSphere(world, {-5, 0, 0}, 0.25f, 6, "Player", kMover);
        BodyDesc kinematic;
        kinematic.kinematic = true;
        // The sphere needs a body, even a kinematic one: two colliders without bodies give no
        // trigger events, as the static test below shows.
        world.attachBody(mover, kinematic);
    }
    void moveTo(float x) { world.setPose(mover, {x, 0, 0}, glm::quat(1, 0, 0, 0)); }
    void stepAndLog() {
        world.step(kStep);
        log.take(world);
    }
    // Walks from x = -5 to +5 in 0.1 steps, stepping the world each time.
    void walkThrough() {
        for (int i = 0; i <= 100; ++i) {
            moveTo(-5.0f + 0.1f * static_cast<float>(i));
            stepAndLog();
        }
    }

    PhysicsWorld world;
    ColliderId zone, mover;
    EventLog log;
};

// The scene is a plain struct so that tests looping over cases can build a fresh one per case,
// while the fixture gives the other tests one each.
class TriggerFixture : public ::testing::Test, public TriggerScene {};

TEST_F(TriggerFixture, PassingThroughGivesOneEnterAndOneExitToBothParties) {
    walkThrough();
    for (auto [self, other] : {std::pair{kZone, kMover}, std::pair{kMover, kZone}}) {
        EXPECT_EQ(log.count(self, other, PhysicsEventType::Enter), 1);
        EXPECT_EQ(log.count(self, other, PhysicsEventType::Exit), 1);
        // Overlapping while |x| < 1.25: about 25 steps, minus enter and exit.
        EXPECT_NEAR(log.count(self, other, PhysicsEventType::Stay), 23, 2);
    }
    for (const PhysicsEvent& e : log.all) {
        EXPECT_TRUE(e.trigger);
        // Each side is told about the other: the zone's events carry the sphere's tag, layer and
        // id, and the reverse.
        if (e.selfHandle == kZone) {
            EXPECT_EQ(e.otherTag, "Player");
            EXPECT_EQ(e.otherLayer, 6);
            EXPECT_EQ(e.other, mover);
        } else {
            EXPECT_EQ(e.otherTag, "Escalera");
            EXPECT_EQ(e.otherLayer, 4);
        }
    }
}

TEST(TriggerEvents, DisableOrDestroyInsideExitsExactlyOnce) {
    struct Case {
        const char* name;
        bool disableZone; // else the mover
        bool destroy;
    };
    for (const Case c : {Case{"disable zone", true, false}, Case{"disable mover", false, false},
                         Case{"destroy zone", true, true}, Case{"destroy mover", false, true}}) {
        SCOPED_TRACE(c.name);
        TriggerScene scene;
        scene.moveTo(0);
        scene.stepAndLog();
        ASSERT_EQ(scene.log.count(kZone, kMover, PhysicsEventType::Enter), 1);
        const ColliderId target = c.disableZone ? scene.zone : scene.mover;
        if (c.destroy) {
            scene.world.destroyCollider(target);
        } else {
            scene.world.setEnabled(target, false);
        }
        // Ten steps, not one, so that an exit repeated on a later step would raise the count above
        // 1.
        for (int i = 0; i < 10; ++i) scene.stepAndLog();
        EXPECT_EQ(scene.log.count(kZone, kMover, PhysicsEventType::Exit), 1);
        // The exit is still expected under the handle of a collider that has been destroyed, so
        // the world has to remember the handles of a pair beyond the life of its colliders.
        EXPECT_EQ(scene.log.count(kMover, kZone, PhysicsEventType::Exit), 1);
        if (!c.destroy) {
            scene.world.setEnabled(target, true);
            for (int i = 0; i < 10; ++i) scene.stepAndLog();
            // The sphere has not moved, yet enabling the collider again counts as a new overlap:
            // the total goes from 1 to 2, and moving away then brings the exits to 2 as well.
            EXPECT_EQ(scene.log.count(kZone, kMover, PhysicsEventType::Enter), 2);
            scene.moveTo(5);
            scene.stepAndLog();
            EXPECT_EQ(scene.log.count(kZone, kMover, PhysicsEventType::Exit), 2);
        }
    }
}

TEST_F(TriggerFixture, DisableAndEnableBetweenTwoStepsStillPairsEveryEnterWithAnExit) {
    moveTo(0);
    stepAndLog();
    // No step sees the zone disabled. The old overlap must still end and a new one begin, which
    // gives two enters and two exits after the sphere leaves. The two steps that follow leave room
    // for the exit and the enter to arrive separately.
    world.setEnabled(zone, false);
    world.setEnabled(zone, true);
    stepAndLog();
    stepAndLog();
    moveTo(5);
    stepAndLog();
    EXPECT_EQ(log.count(kZone, kMover, PhysicsEventType::Enter), 2);
    EXPECT_EQ(log.count(kZone, kMover, PhysicsEventType::Exit), 2);
}

TEST_F(TriggerFixture, LayerMatrixKeepsPairsApart) {
    LayerMatrix layers;
    layers.setCollides(4, 6, false);
    world.setLayerMatrix(layers);
    walkThrough();
    EXPECT_TRUE(log.all.empty());
}

TEST_F(TriggerFixture, MatrixChangeWhileInsideExitsOnce) {
    moveTo(0);
    stepAndLog();
    LayerMatrix layers;
    layers.setCollides(4, 6, false);
    // The sphere stays where it is, so the exit comes from the matrix alone. The later steps check
    // that it is not repeated and that no new enter follows.
    world.setLayerMatrix(layers);
    for (int i = 0; i < 5; ++i) stepAndLog();
    EXPECT_EQ(log.count(kZone, kMover, PhysicsEventType::Enter), 1);
    EXPECT_EQ(log.count(kZone, kMover, PhysicsEventType::Exit), 1);
}

TEST_F(TriggerFixture, StaticCollidersNeverReportToStaticTriggers) {
    // The wall lies inside the zone, but neither has a body. The sphere waits at x = -5, out of
    // reach, so the log must stay empty.
    test::addBox(world, {0, 0, 0}, {1, 1, 1}, 0, "Wall", 99);
    for (int i = 0; i < 5; ++i) stepAndLog();
    EXPECT_TRUE(log.all.empty());
}

TEST(ContactEvents, FallingBoxEntersOnceStaysAndTurningIntoATriggerSwapsKinds) {
    PhysicsWorld world;
    const ColliderId floor = test::addBox(world, {0, -0.5f, 0}, {10, 1, 10}, 18, "Suelo", 1);
    const ColliderId box = test::addBox(world, {0, 1, 0}, {0.5f, 0.5f, 0.5f}, 8, "Pickup", 2);
    world.attachBody(box, {});
    EventLog log;
    for (int i = 0; i < 100; ++i) {
        world.step(kStep);
        log.take(world);
    }
    EXPECT_EQ(log.count(2, 1, PhysicsEventType::Enter), 1);
    EXPECT_EQ(log.count(1, 2, PhysicsEventType::Enter), 1);
    EXPECT_EQ(log.count(2, 1, PhysicsEventType::Exit), 0);
    const PhysicsEvent& first = log.all.front();
    EXPECT_FALSE(first.trigger);
    EXPECT_EQ(first.type, PhysicsEventType::Enter);
    // The order of the two sides within a step is not assumed; the one that belongs to the box is
    // picked by its handle.
    const PhysicsEvent& boxSide = first.selfHandle == 2 ? log.all[0] : log.all[1];
    EXPECT_EQ(boxSide.otherLayer, 18);
    EXPECT_EQ(boxSide.otherTag, "Suelo");
    EXPECT_GT(boxSide.normal.y, 0.9f); // from the floor toward the box
    EXPECT_NEAR(boxSide.point.y, 0.0f, 0.1f);
    EXPECT_EQ(boxSide.other, floor);

    // Taken into the hand (kinematic trigger) while still touching the floor:
    // the contact exits and a trigger overlap enters in the same step.
    log = {};
    world.setKinematic(box, true);
    world.setTrigger(box, true);
    // The box is 0.5 high, so at y = 0.1 its underside is at -0.15, clearly inside the floor, and
    // the overlap does not hang on a bare touch.
    world.setPose(box, {0, 0.1f, 0}, glm::quat(1, 0, 0, 0));
    world.step(kStep);
    log.take(world);
    EXPECT_EQ(log.count(2, 1, PhysicsEventType::Exit), 1);
    EXPECT_EQ(log.count(2, 1, PhysicsEventType::Enter), 1);
    for (const PhysicsEvent& e : log.all) {
        // In this step an exit may only belong to the old solid contact and an enter only to the
        // new trigger overlap; a stay event from the trigger would fail here too.
        EXPECT_EQ(e.trigger, e.type == PhysicsEventType::Enter);
    }
}

} // namespace
} // namespace dusk
