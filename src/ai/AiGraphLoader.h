#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ai/AiFilePlace.h"
#include "ai/AiGraph.h"

class AiKindRegistry;

// Reads and checks a creature graph file:
//
//   "stats":      { "Easy": { "attackRange", "lookRange", "searchDuration", "walkSpeed", "runSpeed" }, ... }
//   "statsGoul":  [ stats names for difficulties 0, 1, 2, 3 ]
//   "decisions":  { "Name": { "kind": "KindName", ...the kind's fields } }
//   "actions":    { "Name": { "kind": "KindName", ...the kind's fields } }
//   "states":     { "Name": { "actions": [names], "sceneGizmoColor": [r, g, b(, a)],
//                             "transitions": [ { "decision", "trueState", "falseState" } ] } }
//   "controller": { "remainState", "StAttack", "StInvest", "StChase", "StPatrol",
//                   "StCinema", "StPose", "StSaltos": state names }
//   "waypoints":  { "WpTecho": [scene paths], "WpSuelo": [scene paths] }
//   "curves":     { "rotaLerpBajada" | "lerpBajada" | "rotaLerpSube" | "lerpSubida": [[time, value], ...] }
//
// Anything wrong (an unknown key, kind or field, a name that refers to
// nothing, a missing forced state, fewer than four difficulty stats, a
// waypoint list under two entries) throws dusk::LoadError naming the file
// and the place in it.
class AiGraphLoader {
public:
    explicit AiGraphLoader(const AiKindRegistry& kinds) : kinds_(kinds) {}

    // `name` is how messages call the file (its content-relative name).
    std::unique_ptr<AiGraph> load(const std::filesystem::path& file, const std::string& name) const;
    std::unique_ptr<AiGraph> parse(const nlohmann::json& root, const std::string& name) const;

private:
    void readStats(AiGraph& graph, const nlohmann::json& root, const AiFilePlace& top) const;
    void readAssets(AiGraph& graph, const nlohmann::json& root, const AiFilePlace& top) const;
    void readStates(AiGraph& graph, const nlohmann::json& root, const AiFilePlace& top) const;
    void readForcedStates(AiGraph& graph, const nlohmann::json& root, const AiFilePlace& top) const;
    void readWaypoints(AiGraph& graph, const nlohmann::json& root, const AiFilePlace& top) const;
    void readCurves(AiGraph& graph, const nlohmann::json& root, const AiFilePlace& top) const;

    const AiKindRegistry& kinds_;
};
