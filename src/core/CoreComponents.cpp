/*
 * Adds the component types of this layer to the registry it is given, one add call per type, so a
 * new component needs both its include and its line here.
 */
#include "core/CoreComponents.h"

#include "core/CamController.h"
#include "core/ControlPlayer.h"
#include "core/DraggingZone.h"
#include "core/Escondite.h"
#include "core/InputManager.h"
#include "core/LerpCamera.h"
#include "core/PlayerStart.h"
#include "core/Salud.h"
#include "core/VelCore.h"
#include "core/VelEventSystem.h"
#include "core/VeliPlayer.h"

void registerCoreComponents(dusk::ComponentRegistry& registry) {
    registry.add<veldrift::VelCore>();
    registry.add<veldrift::VeliPlayer>();
    registry.add<veldrift::VelEventSystem>();
    registry.add<veldrift::InputManager>();
    // PlayerStart, LerpCamera and DraggingZone are declared outside veldrift, hence no prefix.
    registry.add<PlayerStart>();
    registry.add<veldrift::CamController>();
    registry.add<LerpCamera>();
    registry.add<DraggingZone>();
    registry.add<veldrift::ControlPlayer>();
    registry.add<veldrift::Salud>();
    registry.add<veldrift::Escondite>();
}
