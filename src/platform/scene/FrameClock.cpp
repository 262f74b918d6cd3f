/*
 * Gives the seconds since the previous call, or since construction at first.
 */
#include "platform/scene/FrameClock.h"

namespace dusk {

float WallFrameClock::nextDelta() {
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<float> d = now - last_;
    last_ = now;
    return d.count();
}

} // namespace dusk
