#pragma once

namespace veldrift {

// What the interaction manager asks of the in-game menu (VelMenu), which
// provides itself as this link (dusk::LinkTable); whether one is provided
// tells whether the scene has a menu at all.
class VelMenuLink {
public:
    virtual ~VelMenuLink() = default;

    virtual void activateMenu() {}
    virtual void deactivateMenu() {}
};

} // namespace veldrift
