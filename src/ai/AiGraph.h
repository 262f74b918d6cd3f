#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ai/AiAction.h"
#include "ai/CurveDefaults.h"
#include "ai/Decision.h"
#include "ai/EnemyStats.h"
#include "ai/State.h"

// The states a controller forces at fixed moments, and the sentinel that
// means "stay where you are".
struct ForcedStates {
    State* remainState = nullptr;
    State* StAttack = nullptr;
    State* StInvest = nullptr;
    State* StChase = nullptr;
    State* StPatrol = nullptr;
    State* StCinema = nullptr;
    State* StPose = nullptr;
    State* StSaltos = nullptr;
};

// The creature's authored behaviour, as loaded from one graph file: its
// states, decisions and actions, its stats per difficulty, the scene paths
// of its waypoints and the curves of its link jumps. The game holds one
// of each file, so whatever an asset changes at run time lasts.
struct AiGraph {
    std::string file;

    std::vector<std::unique_ptr<EnemyStats>> stats;
    std::vector<EnemyStats*> statsGoul;  // index = difficulty 0..3
    std::vector<std::unique_ptr<Decision>> decisions;
    std::vector<std::unique_ptr<AiAction>> actions;
    std::vector<std::unique_ptr<State>> states;
    ForcedStates forced;

    // Scene object paths; each object carries a WayPoint.
    std::vector<std::string> WpTecho;
    std::vector<std::string> WpSuelo;

    dusk::Curve rotaLerpBajada = flatCurve();
    dusk::Curve lerpBajada = flatCurve();
    dusk::Curve rotaLerpSube = jumpDefaultCurve();
    dusk::Curve lerpSubida = jumpDefaultCurve();

    State* state(std::string_view name) const;
    Decision* decision(std::string_view name) const;
    AiAction* action(std::string_view name) const;
    EnemyStats* enemyStats(std::string_view name) const;
};
