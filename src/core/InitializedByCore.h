#pragma once

namespace veldrift {

// Implemented by what the core creates from a template and then sets up
// before creating the next thing (the HUD, the interaction manager), so that
// each finds what was created before it.
class InitializedByCore {
public:
    virtual void initialize() = 0;

protected:
    ~InitializedByCore() = default;
};

} // namespace veldrift
