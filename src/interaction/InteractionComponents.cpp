/*
 * Lists the interaction component types for the registry, with one add() call per type. Each type
 * is a template argument, so its header is included above, and a new component needs both an
 * include and a line in the list.
 */
#include "interaction/InteractionComponents.h"

#include "interaction/AnimaSalto.h"
#include "interaction/DejarObjeto.h"
#include "interaction/DropVentanas.h"
#include "interaction/GestorVentana.h"
#include "interaction/InteraccionMueble.h"
#include "interaction/InteractSymbol.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InteractableStaticScript.h"
#include "interaction/InteractionManagerScript.h"
#include "interaction/InventoryManagerScript.h"
#include "interaction/MuebleActivar.h"
#include "interaction/Puerta.h"
#include "interaction/PuertaArmario.h"
#include "interaction/TomaCajon.h"
#include "interaction/VelEventTrigger.h"
#include "interaction/VelInteraccionActivar.h"
#include "interaction/VelteractableJournalScript.h"

void registerInteractionComponents(dusk::ComponentRegistry& registry) {
    registry.add<veldrift::InteractableStaticScript>();
    registry.add<veldrift::InteractablePickupScript>();
    // Registering a base class does not cover the classes derived from it: the inventory item
    // extends the pickup and still has its own entry.
    registry.add<veldrift::InteractableInventoryItemScript>();
    registry.add<veldrift::VelteractableJournalScript>();
    registry.add<veldrift::InventoryManagerScript>();
    registry.add<veldrift::DejarObjeto>();
    registry.add<veldrift::VelInteraccionActivar>();
    registry.add<veldrift::InteractSymbol>();
    registry.add<veldrift::InteractableDockScript>();
    registry.add<veldrift::VelEventTrigger>();
    registry.add<veldrift::InteractionManagerScript>();
    // From here on the types live in the global namespace, except TomaCajon, which is why only
    // that one carries the veldrift prefix.
    registry.add<Puerta>();
    registry.add<PuertaArmario>();
    registry.add<MuebleActivar>();
    registry.add<InteraccionMueble>();
    registry.add<veldrift::TomaCajon>();
    registry.add<GestorVentana>();
    registry.add<AnimaSalto>();
    registry.add<DropVentanas>();
}
