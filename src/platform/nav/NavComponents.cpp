/*
 * Hands the registry the five navigation component types; their headers are included because the
 * registry's templated add is given each type itself, not its name.
 */
#include "platform/nav/NavComponents.h"

#include "platform/nav/NavGeometrySource.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/OffMeshLink.h"

void registerNavComponents(dusk::ComponentRegistry& registry) {
    registry.add<dusk::NavMeshSurface>();
    registry.add<dusk::NavGeometrySource>();
    registry.add<dusk::NavMeshAgent>();
    registry.add<dusk::OffMeshLink>();
    registry.add<dusk::NavMeshObstacle>();
}
