/*
 * Steps a parsing thread and a main thread in turn, with one mutex guarding the counters and one
 * condition variable waking both sides.
 */
#include "platform/scene/ParseGate.h"

namespace dusk {

void ParseGate::reached(size_t done, size_t steps) {
    std::unique_lock lock(mutex_);
    done_ = done;
    changed_.notify_all();
    changed_.wait(lock, [&] { return released_ || done_ >= steps || allowed_ > done_; });
}

void ParseGate::finish() {
    std::lock_guard lock(mutex_);
    finished_ = true;
    changed_.notify_all();
}

bool ParseGate::allowAndWait(size_t more) {
    std::unique_lock lock(mutex_);
    // With 3 steps done and `more` = 2, the parser runs on until it reports step 5.
    allowed_ = done_ + more;
    changed_.notify_all();
    changed_.wait(lock, [&] { return finished_ || done_ >= allowed_; });
    return finished_;
}

void ParseGate::release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
}

} // namespace dusk
