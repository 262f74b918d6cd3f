#pragma once

namespace dusk {
class SceneObject;
}

// What the interaction manager asks of the floating hint icons' manager
// (ManagerHud), which provides itself as this link (dusk::LinkTable).
class ManagerHudLink {
public:
    virtual ~ManagerHudLink() = default;

    // Drops the icon of `hintObject` when it marks a hint; true when it did.
    virtual bool removeHudIcon(dusk::SceneObject& hintObject) {
        (void)hintObject;
        return false;
    }
};
