#pragma once

#include <string>

#include "platform/scene/ComponentRegistry.h"

namespace dusk {

class NavGeometry;

// The scene's navigation mesh. When created with its scene it bakes both
// networks from the geometry sources of the scene's active objects on the
// layers of layerMask, with the agent and bake settings read from the
// content file `settings` (or loads the cached bake of the same geometry
// and settings), and hands the result to the navigation system. One surface
// per scene; destroying it takes the mesh away.
class NavMeshSurface : public Component {
    DUSK_COMPONENT(NavMeshSurface)
public:
    static void describe(TypeBuilder<NavMeshSurface>& t);

    void awake() override;
    void onDestroy() override;

    // The world-space geometry the bake reads.
    void collect(NavGeometry& geometry) const;

    std::string settings = "nav/settings.json";
    int layerMask = -1;

private:
    int bake_ = 0;  // the system's bakeCount() of the world this surface made; 0 for none
};

} // namespace dusk
