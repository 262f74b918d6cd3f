#pragma once

namespace dusk {
class ComponentRegistry;
}

// The navigation components scene files may name: NavMeshSurface,
// NavGeometrySource, NavMeshAgent, OffMeshLink and NavMeshObstacle. They
// need a NavSystem running on the runtime.
void registerNavComponents(dusk::ComponentRegistry& registry);
