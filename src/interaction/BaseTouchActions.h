#pragma once

#include "platform/scene/Component.h"

// The HUD's touch action buttons (TouchActions, on the HUD's object) as the
// HUD and the interaction manager see them.
class BaseTouchActions : public dusk::Component {
    DUSK_COMPONENT(BaseTouchActions)
public:
    // The menu button: opens the in-game menu.
    virtual void DoOpenMenu() = 0;
    // Shows (`estado` true) or hides the drop, use and crouch buttons: hidden
    // while the player sits in a dock.
    virtual void Sentados(bool estado) = 0;
};
