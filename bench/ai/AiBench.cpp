// The creature's controller tick: the current state's actions and every
// transition's decision, then the stuck and link checks, with the agent
// walking a three-point route on a 20 x 20 floor. Reports the time of one
// tick alone and of one whole frame (tick plus agent step), and the heap
// allocations of each.

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "ai/AiAssetLibrary.h"
#include "ai/AiComponents.h"
#include "ai/AiGraph.h"
#include "ai/State.h"
#include "ai/StateController.h"
#include "platform/base/Log.h"
#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavComponents.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavSystem.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"

namespace {

// Walks the controller's waypoints in order, picking the next on arrival.
struct WalkRoute : AiAction {
    static constexpr std::string_view kKindName = "WalkRoute";
    static void describe(AiKindBuilder<WalkRoute, AiAction>&) {}
    // Most ticks end at the first test: while a path is pending or more than 0.5 units remain, no
    // new destination is set. The agent is therefore sent on once per arrival, not once per tick.
    void Act(StateController& c) override {
        dusk::NavMeshAgent& agent = *c.agent;
        if (agent.pathPending() || agent.remainingDistance() > 0.5f) return;
        // The index moves on before it is used and wraps at the end of the list: with three
        // points, 0 leads to 1 and 2 leads back to 0. The list must not be empty, since its size
        // is the divisor.
        c.nextWayPoint = (c.nextWayPoint + 1) % static_cast<int>(c.WayPointBase.size());
        agent.setDestination(c.WayPointBase[static_cast<size_t>(c.nextWayPoint)]->position());
        ++arrivals;
    }
    // Counts the destinations handed out. Nothing resets it, so the warm-up frames count too.
    int arrivals = 0;
};

// The graph gives no "after", so the default of 1e9 stands. At 0.02 a frame that is 5e10 frames of
// game time, so the decision costs its evaluation without moving the creature out of Patrol.
struct ClockDecision : Decision {
    static constexpr std::string_view kKindName = "ClockDecision";
    static void describe(AiKindBuilder<ClockDecision, Decision>& k) { k.field("after", &ClockDecision::after); }
    bool Decide(StateController& c) override { return c.CheckIfCountDownElapsed(after); }
    float after = 1e9f;
};

// Compares the distance with a range of -1, which no distance falls below. The graph leaves
// "range" out, so the distance is worked out and the answer stays false.
struct NearDecision : Decision {
    static constexpr std::string_view kKindName = "NearDecision";
    static void describe(AiKindBuilder<NearDecision, Decision>& k) { k.field("range", &NearDecision::range); }
    bool Decide(StateController& c) override {
        return c.GetDistancePlayer(c.transform().position(), c.chaseTarget) < range;
    }
    float range = -1.0f;
};

// Patrol is the only state with actions or transitions. Each transition's false branch is Remain,
// which the controller block also names as remainState, so the creature keeps patrolling while all
// three decisions say no. The kinds must match the kKindName strings above, and the waypoint paths
// must match the objects in kScene.
const char* const kGraph = R"({
  "stats": { "Any": { "attackRange": 1, "lookRange": 10, "searchDuration": 4 } },
  "statsGoul": ["Any", "Any", "Any", "Any"],
  "decisions": { "Clock": { "kind": "ClockDecision" }, "Near": { "kind": "NearDecision" } },
  "actions": { "Walk": { "kind": "WalkRoute" } },
  "states": {
    "Remain": {}, "Pose": {}, "Chase": {}, "Invest": {}, "Cinema": {}, "Attack": {}, "Saltos": {},
    "Patrol": { "actions": ["Walk"], "transitions": [
      { "decision": "Clock", "trueState": "Pose", "falseState": "Remain" },
      { "decision": "Near", "trueState": "Chase", "falseState": "Remain" },
      { "decision": "Near", "trueState": "Invest", "falseState": "Remain" } ] }
  },
  "controller": { "remainState": "Remain", "StAttack": "Attack", "StInvest": "Invest", "StChase": "Chase",
                  "StPatrol": "Patrol", "StCinema": "Cinema", "StPose": "Pose", "StSaltos": "Saltos" },
  "waypoints": { "WpTecho": ["/Route/A", "/Route/B", "/Route/C"] }
})";

// The route is a triangle with sides of 12, about 14.3 and about 14.3 units, well inside the
// floor's edges at -10 and 10. The "graph" field must name the file that Walker writes kGraph to.
const char* const kScene = R"({
  "scene": "bench",
  "objects": [
    { "name": "Route", "children": [
      { "name": "A", "position": [-6, 0, -6], "components": [ { "type": "WayPoint" } ] },
      { "name": "B", "position": [6, 0, -6], "components": [ { "type": "WayPoint" } ] },
      { "name": "C", "position": [0, 0, 7], "components": [ { "type": "WayPoint" } ] } ] },
    { "name": "Creature", "components": [ { "type": "NavMeshAgent" },
      { "type": "StateController", "fields": { "graph": "creature.json" } } ] }
  ]
})";

struct Walker {
    Walker() {
        dusk::Log::setEcho(false);
        registerNavComponents(registry);
        registerAiComponents(registry);
        // The kinds are added before the scene loads, because the graph that the creature refers
        // to is built from them by name.
        library.kinds().addAction<WalkRoute>();
        library.kinds().addDecision<ClockDecision>();
        library.kinds().addDecision<NearDecision>();
        runtime.setService(&library);
        dusk::NavGeometry floor;
        // Centre and half extents: the box reaches from -10 to 10 in x and z and from -1 to 0 in
        // y, so its top lies at height 0, where the waypoints are.
        floor.addBox({0, -0.5f, 0}, {10, 0.5f, 10}, 0.0f, dusk::kNavSurfaceFloor);
        std::string error;
        if (!nav.bake(floor, dusk::NavBuildSettings{}, error)) throw std::runtime_error(error);
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete on disk before the loader opens them.
        std::ofstream(dir / "creature.json") << kGraph;
        std::ofstream(dir / "bench.json") << kScene;
        auto op = runtime.sceneLoader().loadFile(dir / "bench.json");
        if (!op->succeeded()) throw std::runtime_error(op->error());
        creature = runtime.find("/Creature")->getComponent<StateController>();
        // One frame runs first so the scene's components have started before the controller is set
        // up and put into Patrol.
        runtime.frame(0.02f);
        creature->SetupAI();
        creature->TransitionToState(creature->StPatrol);
        // A second of game time (50 x 0.02) gets the agent walking before anything is measured.
        for (int i = 0; i < 50; ++i) runtime.frame(0.02f);
    }
    ~Walker() { std::filesystem::remove_all(dir); }

    // Declared first because library and nav take paths inside it when they are constructed. The
    // process id keeps two runs at the same time apart; within one run each Walker makes the
    // folder again after the last one removed it.
    std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("duskhouse-ai-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    dusk::ComponentRegistry registry;
    AiAssetLibrary library{dir};
    dusk::Runtime runtime{registry};
    dusk::NavSystem nav{runtime, dir / "navcache"};
    StateController* creature = nullptr;
};

// Calls update directly and runs no frames in between, so game time stands still and the agent
// does not step: each tick sees the creature where the warm-up left it.
void BM_ControllerTick(benchmark::State& state) {
    Walker walker;
    // Read after Walker is built, which keeps the allocations of loading, baking and warming up
    // out of the result.
    const std::size_t before = bench::allocationCount();
    std::size_t ticks = 0;
    for (auto _ : state) {
        walker.creature->update();
        ++ticks;
    }
    state.counters["allocs_per_tick"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(ticks);
}
BENCHMARK(BM_ControllerTick)->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CreatureFrame(benchmark::State& state) {
    Walker walker;
    const std::size_t before = bench::allocationCount();
    std::size_t frames = 0;
    for (auto _ : state) {
        walker.runtime.frame(0.02f);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(frames);
    // The cast is unchecked and holds only as long as "Walk" in kGraph has the kind WalkRoute.
    const auto* walk = static_cast<const WalkRoute*>(walker.creature->graph.graph->action("Walk"));
    state.counters["points_reached"] = walk->arrivals;
}
BENCHMARK(BM_CreatureFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
