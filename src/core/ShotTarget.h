#pragma once

#include "platform/scene/Component.h"

// What the shotgun's hit test calls on a shot collider tagged "Buny": the
// side creature dies. Found by type on the hit object (BunyQuest is one).
class ShotTarget : public dusk::Component {
    DUSK_COMPONENT(ShotTarget)
public:
    virtual void Muerto() {}
};
