#pragma once

#include "platform/scene/Component.h"

// The player's flashlight (FlashLight) as the player's root and the game
// manager see it: hiding switches it off and makes it unusable until the
// player comes out; a death switches it off.
class BaseFlashLight : public dusk::Component {
    DUSK_COMPONENT(BaseFlashLight)
public:
    virtual void Escondido(bool hide) = 0;
    virtual void ApagaMuerto() = 0;
};
