#include "core/CoreComponents.h"

#include "core/InputManager.h"
#include "core/PlayerStart.h"
#include "core/VelCore.h"
#include "core/VelEventSystem.h"
#include "core/VeliPlayer.h"

void registerCoreComponents(dusk::ComponentRegistry& registry) {
    registry.add<veldrift::VelCore>();
    registry.add<veldrift::VeliPlayer>();
    registry.add<veldrift::VelEventSystem>();
    registry.add<veldrift::InputManager>();
    registry.add<PlayerStart>();
}
