#pragma once

#include "platform/scene/Component.h"

// The side creature (BunyQuest, on the object tagged "Buny") as the shotgun
// sees it: a hit kills it.
class BaseBunyQuest : public dusk::Component {
    DUSK_COMPONENT(BaseBunyQuest)
public:
    virtual void Muerto() = 0;
};
