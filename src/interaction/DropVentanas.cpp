/*
 * Hands each listed board to the physics by clearing its kinematic flag, skipping empty slots.
 */
#include "interaction/DropVentanas.h"

#include "platform/physics/Rigidbody.h"

void DropVentanas::describe(dusk::TypeBuilder<DropVentanas>& t) {
    t.field("maderas", &DropVentanas::maderas).operation("Rompelas", &DropVentanas::Rompelas);
}

void DropVentanas::Rompelas() {
    for (const auto& madera : maderas)
        if (madera) madera->setKinematic(false);
}
