#include "ai/AiComponents.h"

#include "ai/AnimController.h"
#include "ai/NavRotacion.h"
#include "ai/Patrol.h"
#include "ai/StateController.h"
#include "ai/VisibleLord.h"
#include "ai/VisibleMesh.h"
#include "ai/WayPoint.h"

void registerAiComponents(dusk::ComponentRegistry& registry) {
    registry.add<StateController>();
    registry.add<AnimController>();
    registry.add<WayPoint>();
    registry.add<VisibleLord>();
    registry.add<VisibleMesh>();
    registry.add<NavRotacion>();
    registry.add<Patrol>();
}
