#pragma once

#include <chrono>

namespace dusk {

// Where a frame's length comes from: the wall clock in a window, a fixed
// value for headless runs, tests and benchmarks.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual float nextDelta() = 0;
};

class FixedFrameClock final : public FrameClock {
public:
    explicit FixedFrameClock(float delta) : delta_(delta) {}
    float nextDelta() override { return delta_; }

private:
    float delta_;
};

class WallFrameClock final : public FrameClock {
public:
    float nextDelta() override;

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

} // namespace dusk
