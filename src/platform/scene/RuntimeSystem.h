#pragma once

namespace dusk {

// An engine service that takes part in the frame (device input, physics,
// UI events, rendering). Hooks run at their fixed places in the frame.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual void pollInput() {}
    virtual void fixedStep(float /*dt*/) {}
    virtual void uiEvents() {}
    virtual void render() {}
};

} // namespace dusk
