/*
 * Spaces frame starts by remembering when the next one is due and sleeping until then, with the
 * schedule arithmetic kept apart from the clock.
 */
#include "platform/window/FrameLimiter.h"

#include <chrono>
#include <thread>

namespace dusk {

FrameLimiter::FrameLimiter(int targetFps) { setTargetFps(targetFps); }

void FrameLimiter::setTargetFps(int fps) {
    targetFps_ = fps;
    nextDue_ = -1.0;
}

double FrameLimiter::delayUntilNextFrame(double now) {
    if (targetFps_ <= 0) return 0.0;
    double period = 1.0 / targetFps_;
    if (nextDue_ < 0.0 || now > nextDue_ + period) {
        nextDue_ = now + period;
        return 0.0;
    }
    double delay = nextDue_ > now ? nextDue_ - now : 0.0;
    // Counts from the due time, not from now: at 50 fps, due at 0.020 and called at 0.025, the
    // wait is 0 and the next due time 0.040.
    nextDue_ += period;
    return delay;
}

void FrameLimiter::waitForNextFrame() {
    using Clock = std::chrono::steady_clock;
    double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    double delay = delayUntilNextFrame(now);
    if (delay > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
}

} // namespace dusk
