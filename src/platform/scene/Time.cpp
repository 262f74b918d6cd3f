#include "platform/scene/Time.h"

#include <algorithm>

namespace dusk {

void Time::beginFrame(float unscaledDelta) {
    ++frameCount_;
    unscaledDeltaTime_ = std::max(unscaledDelta, 0.0f);
    unscaledTime_ += unscaledDeltaTime_;
    deltaTime_ = std::min(unscaledDeltaTime_, kMaximumDeltaTime) * timeScale_;
    time_ += deltaTime_;
}

bool Time::nextFixedStep() {
    // The fixed clock trails the frame clock by less than one step; at time
    // scale 0 the frame clock stands still and so no step is owed.
    constexpr double kTolerance = 1e-7;
    if (fixedTime_ + kFixedDeltaTime > time_ + kTolerance) {
        inFixedStep_ = false;
        return false;
    }
    fixedTime_ += kFixedDeltaTime;
    inFixedStep_ = true;
    return true;
}

} // namespace dusk
