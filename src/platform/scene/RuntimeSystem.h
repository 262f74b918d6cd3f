#pragma once

namespace dusk {

// An engine service that takes part in the frame (device input, physics,
// UI events, animation, rendering). Hooks run at their fixed places in the frame.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual void pollInput() {}
    virtual void fixedStep(float /*dt*/) {}
    virtual void uiEvents() {}
    // After the updates and the frame routines, before the pose step and the
    // late updates (navigation agents move here, so both see where they went).
    virtual void afterUpdate() {}
    // After the updates and the frame routines, before the late updates: the
    // pose step, so late updates see this frame's poses.
    virtual void animate() {}
    virtual void render() {}
};

} // namespace dusk
