#pragma once

#include "platform/scene/Component.h"

namespace veldrift {

// The HUD as the interaction manager sees it (the HUD base, VelHud,
// implements it): told of every change of the interaction state. Its object
// also carries the touch action buttons.
class InteractionHud : public dusk::Component {
    DUSK_COMPONENT(InteractionHud)
public:
    // eInteractionState of the interaction manager: FREE, IN_MENU, SUSPENDED.
    virtual void InteractionStateChangeTo(int updatedState) = 0;
};

} // namespace veldrift
