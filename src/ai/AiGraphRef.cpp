/*
 * Reads a scene field that names a creature graph: fetches the graph from the asset library and
 * queues its waypoint paths to be resolved against the scene. The graph is shared between scenes,
 * but the waypoint references belong to the AiGraphRef being filled, which must not move until
 * they resolve.
 */
#include "ai/AiGraphRef.h"

#include "ai/AiAssetLibrary.h"
#include "ai/WayPoint.h"
#include "platform/base/LoadError.h"
#include "platform/scene/Runtime.h"

namespace {

void resolveWaypoints(const std::vector<std::string>& paths, std::vector<dusk::Ref<dusk::Transform>>& out,
                      const std::string& where, dusk::BuildContext& ctx) {
    // Sized once, so the slots stay put until the references resolve.
    out.assign(paths.size(), {});
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string place = where + "[" + std::to_string(i) + "]";
        // The slot is captured by address and the place by copy, because the callback outlives
        // this loop pass. Returning an empty string reports success.
        ctx.deferReference(paths[i], [&slot = out[i], place](dusk::SceneObject* target) -> std::string {
            if (target->getComponent<WayPoint>() == nullptr) {
                return place + ": object '" + target->transform().path() + "' has no WayPoint";
            }
            slot = dusk::Ref<dusk::Transform>(&target->transform());
            return {};
        });
    }
}

} // namespace

namespace dusk {

void FieldCodec<AiGraphRef>::read(const nlohmann::json& v, AiGraphRef& out, BuildContext& ctx) {
    expectKind(v.is_string(), "a graph file name", v, ctx);
    const std::string name = v.get<std::string>();
    AiAssetLibrary* library = ctx.runtime().service<AiAssetLibrary>();
    if (library == nullptr) ctx.fail("no AI asset library runs to load '" + name + "'");
    try {
        // Borrowed: the library keeps owning the graph.
        out.graph = &library->graph(name);
    } catch (const LoadError& e) {
        // Passes the loader's message on through the scene's own error path.
        ctx.fail(e.what());
    }
    resolveWaypoints(out.graph->WpTecho, out.WpTecho, name + ": waypoints.WpTecho", ctx);
    resolveWaypoints(out.graph->WpSuelo, out.WpSuelo, name + ": waypoints.WpSuelo", ctx);
}

} // namespace dusk
