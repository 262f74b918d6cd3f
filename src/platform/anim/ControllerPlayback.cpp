/*
 * Moves an animator through its states with clocks measured in clip seconds. The first step only
 * enters the root machine's choice. Later steps move the clocks before testing transitions,
 * because exit times are checked against the window just covered. A chosen transition has its
 * target resolved down to a plain state before that state is entered. A jump from play shares that
 * path, and stepping_ tells enter which of the two is under way.
 */
#include "platform/anim/ControllerPlayback.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationClip.h"

namespace dusk {

ControllerPlayback::ControllerPlayback(const AnimatorController& controller)
    : controller_(controller), parameters_(controller) {}

float ControllerPlayback::speedOf(int state) const {
    const AnimState& s = controller_.states[static_cast<size_t>(state)];
    const float multiplier = s.speedParameter >= 0 ? parameters_.value(s.speedParameter) : 1.0f;
    return std::max(0.0f, s.speed * multiplier);
}

void ControllerPlayback::advance(Clock& clock, double by) {
    // With dt 0.1 at speed 1, a state entered inside a step next covers (0, 0.1]. One entered by
    // play starts at kEntered instead, so an event at time 0 is not missed.
    clock.previous = clock.startPending ? AnimationClip::kEntered : clock.time;
    clock.startPending = false;
    clock.time += by;
}

void ControllerPlayback::step(float dt, Listener& listener) {
    stepping_ = true;
    // Clears the flag on the early return and on exceptions too; left set, it would make play skip
    // startPending.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{stepping_};
    if (current_.state < 0) {
        enter(resolve({true, 0}, listener));
        return;
    }
    advance(current_, static_cast<double>(dt * speedOf(current_.state)));
    if (blending_) {
        if (source_.state >= 0) advance(source_, static_cast<double>(dt * speedOf(source_.state)));
        blendElapsed_ += dt;
        if (blendElapsed_ >= blendDuration_) {
            blending_ = false;
            source_ = {};
        }
    }
    const AnimTransition* chosen = nullptr;
    for (const AnimTransition& t : controller_.anyState) {
        // Without toSelf, a machine target is also skipped while the current state lies anywhere
        // inside that machine.
        if (!t.toSelf && targets(t.to, current_.state)) continue;
        if (parameters_.holds(t.conditions) && exitReached(t)) {
            chosen = &t;
            break;
        }
    }
    if (chosen == nullptr && !blending_) {
        for (const AnimTransition& t : controller_.states[static_cast<size_t>(current_.state)].transitions) {
            if (parameters_.holds(t.conditions) && exitReached(t)) {
                chosen = &t;
                break;
            }
        }
    }
    if (chosen != nullptr) take(*chosen, listener);
}

void ControllerPlayback::play(const AnimTarget& target, Listener& listener) {
    const int state = resolve(target, listener);
    blending_ = false;
    source_ = {};
    enter(state);
}

float ControllerPlayback::blendWeight() const {
    if (!blending_) return 1.0f;
    // take cuts at once for durations of 0 or less, so the divisor is above 0 during a fade.
    return std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f);
}

double ControllerPlayback::normalizedTime() const {
    if (current_.state < 0) return 0.0;
    return std::max(0.0, current_.time) / controller_.states[static_cast<size_t>(current_.state)].length();
}

bool ControllerPlayback::exitReached(const AnimTransition& t) const {
    if (!t.hasExitTime) return true;
    const AnimState& s = controller_.states[static_cast<size_t>(current_.state)];
    const double from = current_.previous / s.length();
    const double to = current_.time / s.length();
    const double e = t.exitTime;
    // A state that does not loop tests a threshold, not a crossing, so a trigger set after the
    // exit time still works.
    if (!s.loops()) return to >= e;
    // A looping state passes exit times below 1 once per loop, the others once.
    if (e >= 1.0) return from < e && to >= e;
    // For exit time 0.9, moving from 1.8 to 2.0 lengths raises the floor from 0 to 1 and passes;
    // 1.95 to 2.1 stays at 1. The first test stops a window that starts before 0 from counting a
    // crossing at e - 1.
    return to >= e && std::floor(to - e) > std::floor(from - e);
}

bool ControllerPlayback::targets(const AnimTarget& target, int state) const {
    return target.machine ? controller_.isInside(state, target.index) : target.index == state;
}

void ControllerPlayback::take(const AnimTransition& t, Listener& listener) {
    // Consumed before resolving, so one trigger cannot also pick a machine's entry.
    parameters_.consumeTriggers(t.conditions);
    const int target = resolve(t.to, listener);
    if (t.duration <= 0.0f) {
        blending_ = false;
        source_ = {};
        enter(target);
        return;
    }
    if (blending_) {
        listener.freezePose();
        source_ = {};
    } else {
        source_ = current_;
    }
    blending_ = true;
    blendElapsed_ = 0.0f;
    blendDuration_ = t.duration;
    enter(target);
}

int ControllerPlayback::resolve(AnimTarget target, Listener& listener) {
    while (target.machine) {
        const AnimMachine& m = controller_.machines[static_cast<size_t>(target.index)];
        // Comes before the entry conditions are read, so parameters the listener sets here can
        // decide the entry.
        listener.enterMachine(m);
        AnimTarget chosen = m.defaultTarget;
        for (const AnimTransition& e : m.entry) {
            if (parameters_.holds(e.conditions)) {
                parameters_.consumeTriggers(e.conditions);
                chosen = e.to;
                break;
            }
        }
        target = chosen;
    }
    return target.index;
}

void ControllerPlayback::enter(int state) {
    current_.state = state;
    current_.time = 0.0;
    current_.previous = AnimationClip::kEntered;
    current_.startPending = !stepping_;
}

} // namespace dusk
