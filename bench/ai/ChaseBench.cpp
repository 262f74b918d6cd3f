// The creature chasing the player round a 20 x 20 room with two walls:
// sight decisions and rays, the chase and its shoulder rays, and back to
// patrol when it loses them. The player circles the room. Reports one
// controller tick alone and one whole frame (tick, physics and agent step),
// the heap allocations of each, and the share of ticks spent chasing.

#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "ai/AiAssetLibrary.h"
#include "ai/AiComponents.h"
#include "ai/CreatureKinds.h"
#include "ai/StateController.h"
#include "core/CoreComponents.h"
#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"
#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavComponents.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"

namespace {

// The creature moves between Patrol and Chase: Look takes it into the chase, and Seen takes it
// back once it answers false. Arrived leads to Remain both ways, so its answer changes no state;
// it is listed so that the decision runs on each patrol tick.
const char* const kGraph = R"({
  "stats": { "Any": { "attackRange": 0, "lookRange": 12, "searchDuration": 4, "walkSpeed": 2, "runSpeed": 4 } },
  "statsGoul": ["Any", "Any", "Any", "Any"],
  "decisions": { "Look": { "kind": "LookDecision", "fieldOfViewRange": 60 }, "Seen": { "kind": "LookChase" },
                 "Arrived": { "kind": "ActionPatrolDone", "randomPatrol": false } },
  "actions": { "Walk": { "kind": "PatrolAction" }, "Chase": { "kind": "ChaseAction" } },
  "states": {
    "Remain": {}, "Pose": {}, "Invest": {}, "Cinema": {}, "Attack": {}, "Saltos": {},
    "Patrol": { "actions": ["Walk"], "transitions": [
      { "decision": "Arrived", "trueState": "Remain", "falseState": "Remain" },
      { "decision": "Look", "trueState": "Chase", "falseState": "Remain" } ] },
    "Chase": { "actions": ["Chase"], "transitions": [ { "decision": "Seen", "trueState": "Remain", "falseState": "Patrol" } ] }
  },
  "controller": { "remainState": "Remain", "StAttack": "Attack", "StInvest": "Invest", "StChase": "Chase",
                  "StPatrol": "Patrol", "StCinema": "Cinema", "StPose": "Pose", "StSaltos": "Saltos" },
  "waypoints": { "WpTecho": ["/Route/A", "/Route/B", "/Route/C"] }
})";

// WallA covers x from -5 to -1 at z = 2, WallB covers z from -4 to 0 at x = 4, and both are 3
// high, above the eyes at 1.5. Their furthest corner is about 5.7 from the centre, so the player's
// circle of radius 6 runs outside them. Feet and Top sit 0.9 below and above the player's centre,
// at the ends of the 1.8 high collider.
const char* const kScene = R"({
  "scene": "bench",
  "objects": [
    { "name": "Route", "children": [
      { "name": "A", "position": [-6, 0, -6], "components": [ { "type": "WayPoint" } ] },
      { "name": "B", "position": [6, 0, -6], "components": [ { "type": "WayPoint" } ] },
      { "name": "C", "position": [0, 0, 7], "components": [ { "type": "WayPoint" } ] } ] },
    { "name": "WallA", "layer": 14, "position": [-3, 1.5, 2], "components": [ { "type": "BoxCollider", "fields": { "size": [4, 3, 0.2] } } ] },
    { "name": "WallB", "layer": 14, "position": [4, 1.5, -2], "components": [ { "type": "BoxCollider", "fields": { "size": [0.2, 3, 4] } } ] },
    { "name": "Player", "tag": "Player", "layer": 10, "position": [6, 1, 0], "children": [
        { "name": "Feet", "position": [0, -0.9, 0] }, { "name": "Top", "position": [0, 0.9, 0] } ],
      "components": [ { "type": "BoxCollider", "fields": { "size": [0.6, 1.8, 0.6] } },
                      { "type": "VeliPlayer", "fields": { "Pies": "Feet", "Sombrero": "Top" } } ] },
    { "name": "Creature", "position": [-6, 0, -6], "children": [
        { "name": "Eyes", "position": [0, 1.5, 0] }, { "name": "Right", "position": [0.3, 1.3, 0] },
        { "name": "Left", "position": [-0.3, 1.3, 0] } ],
      "components": [ { "type": "NavMeshAgent" },
        { "type": "StateController", "fields": { "graph": "creature.json", "eyes": "Eyes", "hombroDcho": "Right", "hombroIZdo": "Left" } } ] }
  ]
})";

struct Chaser {
    Chaser() {
        dusk::Log::setEcho(false);
        registerCoreComponents(registry);
        registerNavComponents(registry);
        dusk::registerPhysicsComponents(registry);
        registerAiComponents(registry);
        // The kinds named in kGraph come from the game's own set here, so the real decisions and
        // actions are measured. They must be present before the scene loads the graph.
        registerCreatureKinds(library.kinds());
        // The creature looks for the player only above the easiest difficulty, so without this
        // setting the chase would not begin. It is stored before the runtime gets the settings and
        // before the scene loads.
        settings.setInt("Dificil", 1);
        runtime.setSettings(&settings);
        runtime.setService(&library);
        dusk::NavGeometry floor;
        // Only the floor is baked. The two walls exist as colliders in the scene and are not added
        // to this geometry, so they matter to physics rays and not to the shape of the mesh.
        floor.addBox({0, -0.5f, 0}, {10, 0.5f, 10}, 0.0f, dusk::kNavSurfaceFloor);
        std::string error;
        if (!nav.bake(floor, dusk::NavBuildSettings{}, error)) throw std::runtime_error(error);
        std::ofstream(dir / "creature.json") << kGraph;
        std::ofstream(dir / "bench.json") << kScene;
        auto op = runtime.sceneLoader().loadFile(dir / "bench.json");
        if (!op->succeeded()) throw std::runtime_error(op->error());
        creature = runtime.find("/Creature")->getComponent<StateController>();
        // Must be set before the first call of frame(), which moves the player through this
        // pointer. The object belongs to the scene, so the pointer is good only while the scene is
        // loaded.
        player = &runtime.find("/Player")->transform();
        frame();
        creature->SetupAI();
        creature->TransitionToState(creature->StPatrol);
        // Two seconds of game time (100 x 0.02), in which the player moves half a radian round the
        // circle, before measuring starts.
        for (int i = 0; i < 100; ++i) frame();
    }
    ~Chaser() { std::filesystem::remove_all(dir); }

    // The player walks a circle of radius 6 at about 1.5 units a second.
    void frame() {
        // A step of 0.005 radians at radius 6 is 0.03 units, and 0.03 / 0.02 gives the speed. A
        // full turn takes about 1257 frames, or 25 seconds of game time.
        angle += 0.005f;
        // The player is placed before the runtime's frame, so the creature's tick in that frame
        // works with the new position.
        player->setPosition({6.0f * std::cos(angle), 1.0f, 6.0f * std::sin(angle)});
        runtime.frame(0.02f);
    }

    std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("duskhouse-chase-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    // The members are built in this order and destroyed in reverse. The settings, registry and
    // library come before the runtime that refers to them, and physics and nav come after it
    // because they are constructed with it.
    dusk::SettingsStore settings{dir / "settings.json"};
    dusk::ComponentRegistry registry;
    AiAssetLibrary library{dir};
    dusk::Runtime runtime{registry};
    dusk::PhysicsSystem physics{runtime};
    dusk::NavSystem nav{runtime, dir / "navcache"};
    StateController* creature = nullptr;
    dusk::Transform* player = nullptr;
    float angle = 0.0f;
};

// The player and the agent stand still here, since only the controller's update is called. The
// result belongs to the one situation the warm-up ended in, and chasing_share tells whether that
// was a chase or a patrol.
void BM_ChaseTick(benchmark::State& state) {
    Chaser chaser;
    const std::size_t before = bench::allocationCount();
    std::size_t ticks = 0;
    std::size_t chasing = 0;
    for (auto _ : state) {
        chaser.creature->update();
        ++ticks;
        // Looks at the state after the tick, so a tick that switches from Patrol to Chase already
        // counts as chasing.
        if (chaser.creature->currentState == chaser.creature->StChase) ++chasing;
    }
    state.counters["allocs_per_tick"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(ticks);
    state.counters["chasing_share"] = static_cast<double>(chasing) / static_cast<double>(ticks);
}
BENCHMARK(BM_ChaseTick)->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Each iteration moves the player on, so sight is lost and found again as the walls come between
// the two. The timed part includes placing the player as well as the runtime's frame.
void BM_ChaseFrame(benchmark::State& state) {
    Chaser chaser;
    const std::size_t before = bench::allocationCount();
    std::size_t frames = 0;
    std::size_t chasing = 0;
    for (auto _ : state) {
        chaser.frame();
        ++frames;
        if (chaser.creature->currentState == chaser.creature->StChase) ++chasing;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(frames);
    // The share depends on how much of the circle the run covers: fewer than about 1257 iterations
    // see only part of a turn, so compare it between runs of similar length.
    state.counters["chasing_share"] = static_cast<double>(chasing) / static_cast<double>(frames);
}
// Five repetitions each build a new Chaser, and only the aggregates such as mean, median and
// deviation are printed.
BENCHMARK(BM_ChaseFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
