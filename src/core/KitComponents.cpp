/*
 * Adds eight component types to the registry it is given; the component headers are included here
 * because registering a type by template needs its full definition.
 */
#include "core/KitComponents.h"

#include "core/FlashLight.h"
#include "core/Frames.h"
#include "core/GestorArma.h"
#include "core/MyTouchControls.h"
#include "core/MyVirtualButton.h"
#include "core/OcultaObjeto.h"
#include "core/TouchActions.h"
#include "core/safezone.h"

void registerKitComponents(dusk::ComponentRegistry& registry) {
    registry.add<FlashLight>();
    registry.add<GestorArma>();
    registry.add<TouchActions>();
    registry.add<MyVirtualButton>();
    registry.add<MyTouchControls>();
    registry.add<safezone>();
    registry.add<Frames>();
    registry.add<OcultaObjeto>();
}
