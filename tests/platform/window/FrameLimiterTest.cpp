#include "platform/window/FrameLimiter.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

TEST(FrameLimiter, KeepsASteadyCadenceAndRestartsWhenFarBehind) {
    FrameLimiter limiter(50); // 20 ms frames
    struct Step {
        double now;
        double expectedDelay;
    };
    // Each call ends a frame and says how long to wait before the next starts.
    const Step steps[] = {
        {1.000, 0.0},   // the first frame starts at once; the second is due at 1.020
        {1.005, 0.015}, // a quick frame waits for the rest of its period
        {1.045, 0.0},   // 5 ms past the 1.040 due time: no wait, the cadence is kept...
        {1.050, 0.010}, // ...so the next frame is due at 1.060, not 1.065
        {1.200, 0.0},   // far behind: start again from now
        {1.210, 0.010},
    };
    for (const Step& s : steps) EXPECT_NEAR(limiter.delayUntilNextFrame(s.now), s.expectedDelay, 1e-9) << s.now;
}

TEST(FrameLimiter, ZeroMeansUnlimited) {
    FrameLimiter limiter(0);
    EXPECT_EQ(limiter.delayUntilNextFrame(1.0), 0.0);
    EXPECT_EQ(limiter.delayUntilNextFrame(1.001), 0.0);
}

} // namespace
} // namespace dusk
