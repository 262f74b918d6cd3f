/*
 * Checks the timed camera flight by stepping frames of 1/60 s and measuring the distance and angle
 * left to a target transform. SoyLerHacia flies for the time in tiempo, while MoveToPosition takes
 * the time as an argument.
 */
#include <gtest/gtest.h>

#include "core/CoreComponents.h"
#include "core/LerpCamera.h"
#include "platform/base/MathUtil.h"
#include "platform/scene/Runtime.h"

namespace {

class LerpCameraTest : public ::testing::Test {
protected:
    LerpCameraTest() {
        registerCoreComponents(registry);
        mover = runtime.createObject("MenuCamera")->addComponent<LerpCamera>();
        // At 60 frames a second this flight takes 30 frames, which the 14 + 16 frames below add up
        // to.
        mover->tiempo = 0.5f;
        settings = &runtime.createObject("Settings")->transform();
        settings->setPositionAndRotation({4.0f, 2.0f, -6.0f}, dusk::math::fromEuler({10.0f, 120.0f, 0.0f}));
        masks = &runtime.createObject("Masks")->transform();
        masks->setPosition({-3.0f, 1.0f, 0.0f});
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.frame(1.0f / 60.0f);
    }
    float distanceTo(const dusk::Transform& t) const { return glm::distance(mover->transform().position(), t.position()); }

    dusk::ComponentRegistry registry;
    dusk::Runtime runtime{registry};
    LerpCamera* mover = nullptr;
    dusk::Transform* settings = nullptr;
    dusk::Transform* masks = nullptr;
};

TEST_F(LerpCameraTest, ArrivesExactlyInItsFlightTime) {
    frames(1);
    const float full = distanceTo(*settings);
    mover->SoyLerHacia(settings);
    frames(14);  // about half the flight
    // After 14 of 30 frames about 53% of the way is left, inside the 5% tolerance around half.
    EXPECT_NEAR(distanceTo(*settings), full * 0.5f, full * 0.05f);
    EXPECT_GT(dusk::math::angleBetween(mover->transform().rotation(), settings->rotation()), 30.0f);
    frames(16);  // 0.5 s in all
    // Compared exactly, so the flight has to end on the target's own position and not merely close
    // to it.
    EXPECT_EQ(mover->transform().position(), settings->position());
    EXPECT_LT(dusk::math::angleBetween(mover->transform().rotation(), settings->rotation()), 1e-3f);
    EXPECT_FALSE(mover->isRoutineRunning("MoveToPosition"));
}

TEST_F(LerpCameraTest, ANewStationReplacesTheFlightUnderWay) {
    mover->SoyLerHacia(settings);
    frames(10);
    mover->MoveToPosition(masks, 0.25f);
    // The new flight needs 15 frames. The first would reach its own target after these 20, so
    // ending at the masks shows that it was stopped.
    frames(20);
    EXPECT_EQ(mover->transform().position(), masks->position());

    mover->MoveToPosition(settings, 0.0f);  // no flight time: there at once
    EXPECT_EQ(mover->transform().position(), settings->position());
}

} // namespace
