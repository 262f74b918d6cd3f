#pragma once

#include "platform/anim/AnimParameters.h"
#include "platform/anim/AnimatorController.h"

namespace dusk {

// Steps one animator's state machine: state clocks, cross-fades and
// transitions. It decides which states play at which times and weights; the
// animator samples and writes the poses.
//
// Each step: the clocks advance, a cross-fade in progress advances (and ends
// when its duration is reached), then the any-state transitions and, when no
// cross-fade runs, the current state's transitions are checked in order; the
// first whose conditions hold (and whose exit time is reached) is taken and
// its triggers are consumed. At most one transition per step.
class ControllerPlayback {
public:
    struct Listener {
        virtual ~Listener() = default;
        // A sub-state machine is being entered (before its entry is chosen).
        virtual void enterMachine(const AnimMachine& machine) = 0;
        // A cross-fade was cut by a new one: keep the last pose as its source.
        virtual void freezePose() = 0;
    };

    // One playing state: `time` is seconds of clip time since it began;
    // (`previous`, `time`] is what the last step covered.
    struct Clock {
        int state = -1;
        double time = 0.0;
        double previous = 0.0;
        bool startPending = false;  // entered between steps: the next step's window starts before 0
    };

    explicit ControllerPlayback(const AnimatorController& controller);

    const AnimatorController& controller() const { return controller_; }
    AnimParameters& parameters() { return parameters_; }
    const AnimParameters& parameters() const { return parameters_; }

    void step(float dt, Listener& listener);
    // Jumps to a state (no cross-fade, no callbacks) or enters a machine.
    // Called between steps; the next step covers the state's time 0.
    void play(const AnimTarget& target, Listener& listener);

    const Clock& current() const { return current_; }
    // The state fading out; its state is -1 when the source is a frozen pose.
    const Clock& source() const { return source_; }
    bool inTransition() const { return blending_; }
    // Weight of the current state while a cross-fade runs.
    float blendWeight() const;
    double normalizedTime() const;

private:
    float speedOf(int state) const;
    bool exitReached(const AnimTransition& t) const;
    bool targets(const AnimTarget& target, int state) const;
    void take(const AnimTransition& t, Listener& listener);
    int resolve(AnimTarget target, Listener& listener);
    void enter(int state);
    static void advance(Clock& clock, double by);

    const AnimatorController& controller_;
    AnimParameters parameters_;
    Clock current_;
    Clock source_;
    bool blending_ = false;
    bool stepping_ = false;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
};

} // namespace dusk
