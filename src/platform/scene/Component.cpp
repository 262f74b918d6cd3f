/*
 * Connects a component to its runtime for enabling, routines and timed calls. Routines are started
 * in the runtime's scheduler with the component as owner, and invoke() and invokeRepeating() wrap
 * a plain callback in a coroutine started the same way, so stopping a routine by name also cancels
 * a timed call. object_ and runtime_ begin as null and must be set before these methods are used.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"

namespace dusk {

Component::~Component() { endLife(); }

Transform& Component::transform() const { return object_->transform(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyRequested_ && object_->activeInHierarchy() && !object_->destroyRequested();
}

void Component::setEnabled(bool on) {
    // Setting the same state again does nothing, so the runtime is told only of changes. The flag
    // changes first, so the runtime already sees the new state.
    if (enabled_ == on) return;
    enabled_ = on;
    if (on) {
        runtime().enableComponent(*this);
    } else {
        runtime().disableComponent(*this);
    }
}

RoutineId Component::startRoutine(std::string_view name, Routine routine) {
    if (!object_->activeInHierarchy()) {
        Log::warning("Routine '" + std::string(name) + "' could not start: object '" + object_->name() +
                     "' is inactive");
        // An id of 0 tells the caller that nothing was started.
        return 0;
    }
    return runtime().routines().start(this, name, std::move(routine));
}

void Component::stopRoutine(std::string_view name) { runtime().routines().stop(this, name); }
void Component::stopRoutine(RoutineId id) { runtime().routines().stop(id); }
void Component::stopAllRoutines() { runtime().routines().stopAll(this); }
bool Component::isRoutineRunning(std::string_view name) const { return runtime().routines().isRunning(this, name); }

namespace {
// `call` is taken by value so that it lives in the coroutine's frame across the wait, after
// invoke() has returned.
Routine callAfter(float delay, std::function<void()> call) {
    co_await WaitSeconds{delay};
    call();
}

Routine callRepeating(float delay, float period, std::function<void()> call) {
    co_await WaitSeconds{delay};
    // The loop has no exit of its own, so the calls go on until the routine is stopped. Each wait
    // begins after `call` returns.
    for (;;) {
        call();
        co_await WaitSeconds{period};
    }
}
} // namespace

void Component::invoke(std::string_view name, float delay, std::function<void()> call) {
    startRoutine(name, callAfter(delay, std::move(call)));
}

void Component::invokeRepeating(std::string_view name, float delay, float period, std::function<void()> call) {
    startRoutine(name, callRepeating(delay, period, std::move(call)));
}

} // namespace dusk
