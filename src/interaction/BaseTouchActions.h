#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace dusk {
class SceneObject;
}

// The HUD's touch action buttons (TouchActions, on the HUD's object) as the
// HUD, the interaction manager and the game manager see them.
class BaseTouchActions : public dusk::Component {
    DUSK_COMPONENT(BaseTouchActions)
public:
    // The menu button: opens the in-game menu.
    virtual void DoOpenMenu() = 0;
    // Shows (`estado` true) or hides the drop, use and crouch buttons: hidden
    // while the player sits in a dock.
    virtual void Sentados(bool estado) = 0;

    // The hint-window button, shown by the game manager when the game starts.
    dusk::Ref<dusk::SceneObject> btnVideo;
};
