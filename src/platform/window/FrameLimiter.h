#pragma once

namespace dusk {

// Paces frames to a target rate. The schedule keeps a steady cadence: each
// frame is due one period after the previous due time, and when a frame runs
// late by more than a period the schedule restarts from now instead of
// rushing to catch up.
class FrameLimiter {
public:
    explicit FrameLimiter(int targetFps = 60);

    // 0 or less: no limit.
    void setTargetFps(int fps);
    int targetFps() const { return targetFps_; }

    // Seconds to wait, at monotonic time `now`, before the next frame may
    // start; advances the schedule. Pure, for tests.
    double delayUntilNextFrame(double now);

    // Sleeps for delayUntilNextFrame on the steady clock.
    void waitForNextFrame();

private:
    int targetFps_ = 60;
    double nextDue_ = -1.0;
};

} // namespace dusk
