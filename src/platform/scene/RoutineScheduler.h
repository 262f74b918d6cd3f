#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Routine.h"

namespace dusk {

class Component;
class Time;

using RoutineId = std::uint64_t;

// Runs the delayed routines of all components. A started routine runs at
// once up to its first wait; afterwards it resumes in the frame phase
// (frames, seconds, conditions) or the end-of-frame phase.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineId start(Component* owner, std::string_view name, Routine routine);
    void stop(RoutineId id);
    void stop(const Component* owner, std::string_view name);
    void stopAll(const Component* owner);
    bool isRunning(const Component* owner, std::string_view name) const;
    bool isRunning(RoutineId id) const;
    int count() const;

    void resumeFramePhase();
    void resumeEndOfFramePhase();

private:
    struct Entry {
        RoutineId id;
        Component* owner;
        std::string name;
        Routine::Handle handle;
        WaitKind kind;
        double until;
        int frame;
        bool finished;
    };

    void resume(size_t index);
    void settle(size_t index);
    bool due(const Entry& e, bool endOfFrame) const;
    void compact();

    const Time& time_;
    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    size_t running_ = SIZE_MAX;
    // A pass over the entries walks them by index: finished ones are only
    // removed once it is over.
    bool inPass_ = false;
    bool needsCompaction_ = false;
};

} // namespace dusk
