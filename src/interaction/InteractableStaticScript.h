#pragma once

#include "interaction/BaseInteraccion.h"

namespace veldrift {

// A look-only object: the reticle shows its text and nothing else happens.
class InteractableStaticScript : public BaseInteraccion {
    DUSK_COMPONENT_OF(InteractableStaticScript, BaseInteraccion)
public:
    static void describe(dusk::TypeBuilder<InteractableStaticScript>& t);

    void awake() override { interactionType = STATIC; }
    bool interactionsAllowedWhenHoldingObject() const override { return canInteractWithWhileHoldingObject; }

    bool canInteractWithWhileHoldingObject = true;
};

} // namespace veldrift
