#pragma once

#include "platform/scene/Component.h"

namespace dusk {
class Transform;
}

// A hinged door (Puerta) as the creature sees it: pushed open, away from
// the one who opens it, and told to close again by itself.
class BasePuerta : public dusk::Component {
    DUSK_COMPONENT(BasePuerta)
public:
    // Opens the door away from `sujeto` (the player when null); never closes it.
    virtual void Interact(dusk::Transform* sujeto) = 0;

    // Closes by itself a while after opening: authored, and set by the
    // creature on a locked door it opens.
    bool closeAgain = false;
};
