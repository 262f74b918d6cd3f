#include "platform/render/CameraShake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/Runtime.h"

namespace dusk {
namespace {

// Puts its object back on a fixed point every frame, as a camera follower does.
struct Follower : Component {
    glm::vec3 point{1.0f, 2.0f, 3.0f};
    void lateUpdate() override { transform().setPosition(point); }
};

class CameraShakeTest : public ::testing::Test {
protected:
    CameraShakeTest() {
        object = runtime.createObject("Camera");
        object->transform().setPosition({1.0f, 2.0f, 3.0f});
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.frame(0.02f);
    }
    // Runs frames while the shake is on; returns how many and the largest offset.
    std::pair<int, float> shakeUntilOff(CameraShake& shake, const glm::vec3& centre) {
        int count = 0;
        float largest = 0.0f;
        while (shake.enabled() && count < 500) {
            frames(1);
            largest = std::max(largest, glm::length(object->transform().position() - centre));
            ++count;
        }
        return {count, largest};
    }

    ComponentRegistry registry;
    Runtime runtime{registry};
    SceneObject* object = nullptr;
};

TEST_F(CameraShakeTest, ShakesWithinItsAmplitudeForItsDurationAndLeavesNoDrift) {
    auto* shake = object->addComponent<CameraShake>();
    shake->amplitude = 0.05f;
    shake->shakeFor(0.19f);
    const glm::vec3 home = object->transform().position();
    const auto [count, largest] = shakeUntilOff(*shake, home);
    EXPECT_EQ(count, 10);
    EXPECT_GT(largest, 1e-3f);
    EXPECT_LE(largest, 0.05f * std::sqrt(3.0f) + 1e-5f);
    EXPECT_EQ(object->transform().position(), home);

    // Duration 0 shakes until switched off; off, the object is back home.
    shake->duration = 0.0f;
    shake->setEnabled(true);
    frames(200);
    EXPECT_TRUE(shake->enabled());
    EXPECT_LE(glm::distance(object->transform().position(), home), 0.05f * std::sqrt(3.0f) + 1e-5f);
    shake->setEnabled(false);
    EXPECT_EQ(object->transform().position(), home);
}

TEST_F(CameraShakeTest, TheOffsetSitsOnTopOfThePoseSetEarlierInLateUpdate) {
    auto* follower = object->addComponent<Follower>();
    auto* shake = object->addComponent<CameraShake>();
    shake->shakeFor(0.0f);
    for (int i = 0; i < 20; ++i) {
        follower->point.x += 0.1f;
        frames(1);
        EXPECT_EQ(object->transform().position(), follower->point + shake->offset()) << i;
    }
    EXPECT_GT(glm::length(shake->offset()), 1e-3f);

    // Moved by someone else while shaking: the new place is the one kept.
    follower->setEnabled(false);
    object->transform().setPosition({-4.0f, 0.0f, 0.0f});
    frames(3);
    shake->setEnabled(false);
    EXPECT_EQ(object->transform().position(), glm::vec3(-4.0f, 0.0f, 0.0f));
}

} // namespace
} // namespace dusk
