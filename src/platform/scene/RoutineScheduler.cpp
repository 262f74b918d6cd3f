/*
 * Owns started coroutines and resumes each when its wait is over, in a frame phase and an
 * end-of-frame phase. Starting or resuming a routine runs it to its next wait, after which settle
 * copies that wait from the promise into the entry. Stopping only marks entries as finished;
 * compact later destroys their frames and erases them, once no routine is running and no pass is
 * under way.
 */
#include "platform/scene/RoutineScheduler.h"

#include <algorithm>

#include "platform/scene/Time.h"

namespace dusk {

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
}

// The routine runs up to its first wait before this returns; an empty routine gives id 0 and is
// not stored.
RoutineId RoutineScheduler::start(Component* owner, std::string_view name, Routine routine) {
    if (!routine.valid()) return 0;
    const RoutineId id = nextId_++;
    entries_.push_back(Entry{id, owner, std::string(name), routine.take(), WaitKind::Frame, 0.0, 0, false});
    resume(entries_.size() - 1);
    return id;
}

void RoutineScheduler::resume(size_t index) {
    // A routine that starts another nests this call, so the outer index is saved and put back;
    // compact then still sees that a routine is running.
    const size_t outer = running_;
    running_ = index;
    // The routine may start others (growing the vector), so no reference
    // into entries_ is held across the call.
    Routine::Handle h = entries_[index].handle;
    h.resume();
    running_ = outer;
    settle(index);
    compact();
}

void RoutineScheduler::settle(size_t index) {
    Entry& e = entries_[index];
    // The flag may already be set here if the routine stopped itself while running.
    if (e.finished || e.handle.done()) {
        e.finished = true;
        needsCompaction_ = true;
        return;
    }
    const Routine::promise_type& p = e.handle.promise();
    e.kind = p.kind;
    e.frame = time_.frameCount();
    switch (p.kind) {
    // The deadline counts from the moment of the wait: 2 seconds asked for at time 10 gives 12.
    case WaitKind::Seconds: e.until = time_.time() + p.amount; break;
    case WaitKind::RealSeconds: e.until = time_.unscaledTime() + p.amount; break;
    default: e.until = 0.0; break;
    }
}

bool RoutineScheduler::due(const Entry& e, bool endOfFrame) const {
    // Frame times are summed floats; a wait of exactly k frames must not
    // miss its frame by a rounding error.
    constexpr double kSlack = 1e-5;
    if (e.finished) return false;
    if (endOfFrame) return e.kind == WaitKind::EndOfFrame;
    switch (e.kind) {
    // A routine that waits in frame 7 is due in frame 8 at the earliest, even if the phase runs
    // again in frame 7.
    case WaitKind::Frame: return time_.frameCount() > e.frame;
    // With a deadline of 12.0, a time of 11.999995 already counts as due.
    case WaitKind::Seconds: return time_.time() >= e.until - kSlack;
    case WaitKind::RealSeconds: return time_.unscaledTime() >= e.until - kSlack;
    case WaitKind::Until: return e.handle.promise().condition();
    case WaitKind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::resumeFramePhase() {
    // Routines started during this pass wait at least until the next one.
    const size_t n = entries_.size();
    // Holds off compaction during the pass; erasing entries would shift the indices and leave `n`
    // past the end.
    inPass_ = true;
    for (size_t i = 0; i < n; ++i) {
        if (due(entries_[i], false)) resume(i);
    }
    inPass_ = false;
    compact();
}

void RoutineScheduler::resumeEndOfFramePhase() {
    const size_t n = entries_.size();
    inPass_ = true;
    for (size_t i = 0; i < n; ++i) {
        if (due(entries_[i], true)) resume(i);
    }
    inPass_ = false;
    compact();
}

void RoutineScheduler::compact() {
    // A running coroutine's frame must not be destroyed, and resume still needs its index, so the
    // work waits until running_ is back at SIZE_MAX.
    if (!needsCompaction_ || running_ != SIZE_MAX || inPass_) return;
    needsCompaction_ = false;
    std::erase_if(entries_, [](Entry& e) {
        if (!e.finished) return false;
        e.handle.destroy();
        return true;
    });
}

// Marking first lets a routine stop itself or another from inside a pass; a marked entry is no
// longer due.
void RoutineScheduler::stop(RoutineId id) {
    for (Entry& e : entries_) {
        if (e.id == id) e.finished = true;
    }
    needsCompaction_ = true;
    compact();
}

void RoutineScheduler::stop(const Component* owner, std::string_view name) {
    for (Entry& e : entries_) {
        if (e.owner == owner && e.name == name) e.finished = true;
    }
    needsCompaction_ = true;
    compact();
}

void RoutineScheduler::stopAll(const Component* owner) {
    for (Entry& e : entries_) {
        if (e.owner == owner) e.finished = true;
    }
    needsCompaction_ = true;
    compact();
}

bool RoutineScheduler::isRunning(const Component* owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.finished && e.owner == owner && e.name == name; });
}

bool RoutineScheduler::isRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return !e.finished && e.id == id; });
}

int RoutineScheduler::count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.finished; }));
}

} // namespace dusk
