#pragma once

#include "platform/scene/Component.h"

// The rating prompt (RateCode) as the game manager on its object sees it.
class RatingPrompt : public dusk::Component {
    DUSK_COMPONENT(RatingPrompt)
public:
    virtual void Rateanos() = 0;
};
