/*
 * Describes the look-only object's single field of its own, after those that describeBase() adds.
 */
#include "interaction/InteractableStaticScript.h"

namespace veldrift {

void InteractableStaticScript::describe(dusk::TypeBuilder<InteractableStaticScript>& t) {
    describeBase(t);
    t.field("canInteractWithWhileHoldingObject", &InteractableStaticScript::canInteractWithWhileHoldingObject);
}

} // namespace veldrift
