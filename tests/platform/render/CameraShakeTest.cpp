#include "platform/render/CameraShake.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dusk {
namespace {

TEST(CameraShake, ShakesWithinItsAmplitudeUntilItsDurationEnds) {
    CameraShake shake;
    EXPECT_EQ(shake.update(0.02f), glm::vec3(0.0f));
    shake.setAmplitude(0.05f);
    shake.start(0.19f);
    bool moved = false;
    int frames = 0;
    while (shake.enabled()) {
        const glm::vec3 offset = shake.update(0.02f);
        EXPECT_LE(glm::length(offset), 0.05f * std::sqrt(3.0f) + 1e-5f);
        moved = moved || glm::length(offset) > 1e-3f;
        ++frames;
        ASSERT_LT(frames, 100);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(shake.offset(), glm::vec3(0.0f));

    shake.setDuration(0.0f); // until switched off
    shake.setEnabled(true);
    for (int i = 0; i < 200; ++i) shake.update(0.02f);
    EXPECT_TRUE(shake.enabled());
    shake.setEnabled(false);
    EXPECT_EQ(shake.update(0.02f), glm::vec3(0.0f));
}

} // namespace
} // namespace dusk
