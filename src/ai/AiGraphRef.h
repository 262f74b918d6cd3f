#pragma once

#include <vector>

#include "platform/scene/FieldCodec.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

struct AiGraph;

// A scene field naming a creature graph file: the shared graph, and its
// waypoint paths resolved in this scene.
struct AiGraphRef {
    AiGraph* graph = nullptr;
    std::vector<dusk::Ref<dusk::Transform>> WpTecho;
    std::vector<dusk::Ref<dusk::Transform>> WpSuelo;
};

namespace dusk {
// Loads (or reuses) the graph through the runtime's AiAssetLibrary while
// the scene is built, so a broken graph or a waypoint path that names no
// WayPoint object refuses the scene.
template <>
struct FieldCodec<AiGraphRef> {
    static void read(const nlohmann::json& v, AiGraphRef& out, BuildContext& ctx);
};
} // namespace dusk
