/*
 * Bakes the scene's navigation mesh when the surface wakes: it loads the settings, collects the
 * geometry sources and hands both to the navigation system. Each failure is logged and ends the
 * attempt, leaving bake_ at 0. A successful bake stores the system's bake count, which onDestroy
 * uses to decide whether the world is still this surface's to drop.
 */
#include "platform/nav/NavMeshSurface.h"

#include "platform/base/Log.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavGeometrySource.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoader.h"

namespace dusk {

void NavMeshSurface::describe(TypeBuilder<NavMeshSurface>& t) {
    t.field("settings", &NavMeshSurface::settings).field("layerMask", &NavMeshSurface::layerMask);
}

void NavMeshSurface::awake() {
    const std::string where = "NavMeshSurface on " + transform().path() + ": ";
    NavSystem* system = runtime().service<NavSystem>();
    if (!system) {
        Log::error(where + "no navigation system is running");
        return;
    }
    // The first surface to bake wins; a later one keeps bake_ at 0 and so cannot drop the other's
    // world.
    if (system->world()) {
        Log::warning(where + "the scene has a navigation mesh already; this surface is left out");
        return;
    }
    NavBuildSettings buildSettings;
    std::string error;
    if (!NavBuildSettings::load(SceneLoader::contentRoot() / settings, buildSettings, error)) {
        Log::error(where + error);
        return;
    }
    NavGeometry geometry;
    collect(geometry);
    if (!system->bake(geometry, buildSettings, error)) {
        Log::error(where + error);
        return;
    }
    bake_ = system->bakeCount();
    Log::message(where + "navigation mesh " +
                 (system->world()->loadedFromCache() ? "loaded from the cache"
                                                     : "baked from " + std::to_string(geometry.triangleCount()) +
                                                           " triangles"));
}

void NavMeshSurface::onDestroy() {
    NavSystem* system = runtime().service<NavSystem>();
    // A differing count means that the current world came from another bake and must stay.
    if (system && bake_ != 0 && system->bakeCount() == bake_) system->dropWorld();
}

void NavMeshSurface::collect(NavGeometry& geometry) const {
    std::vector<NavGeometrySource*> sources;
    // Starts from the scene's roots, so sources outside this object's own children are found too.
    for (SceneObject* root : object().scene().roots()) root->getComponentsInChildren(sources);
    for (const NavGeometrySource* source : sources) {
        // Bit n of the mask admits layer n: a mask of 5 (binary 101) takes layers 0 and 2. The
        // cast makes the shift unsigned, so -1 admits layers 0 to 31.
        if (source->enabled() && (static_cast<unsigned>(layerMask) >> source->object().layer()) & 1u)
            source->addTo(geometry);
    }
}

} // namespace dusk
