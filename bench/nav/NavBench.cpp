/*
 * Times the navigation code on the fixture house: baking, loading a cached bake, path and point
 * queries, agents, whole runtime frames and door carving. The geometry is built once, and the
 * query, agent and door benchmarks share one baked world, so whatever they change in it must be
 * undone. The bake, cache and frame benchmarks make their own worlds. Heap use is counted in the
 * frame benchmark, by adding Detour's allocations to those of operator new.
 */
#include <atomic>
#include <cstdlib>
#include <filesystem>

#include <DetourAlloc.h>
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "HouseFixture.h"
#include "platform/base/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavComponents.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/Runtime.h"

namespace dusk {
namespace {

// Detour allocates through its own hook (malloc underneath), which the
// operator-new counter does not see; count those too.
std::atomic<std::size_t> gDetourAllocations{0};
// Relaxed order is enough because the counter is only a total and guards no other data.
void* countedDetourAlloc(std::size_t size, dtAllocHint) {
    gDetourAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
std::size_t allocations() { return bench::allocationCount() + gDetourAllocations.load(std::memory_order_relaxed); }
// Initialising this constant installs the hook before main runs, ahead of any bake. The pair has
// to match: blocks come from malloc, so they go back through free.
const bool gDetourCounted = [] {
    dtAllocSetCustom(countedDetourAlloc, std::free);
    return true;
}();

// Deletes what an earlier run left and returns the path without creating the folder. Each caller
// passes its own name, so one can't wipe another's files.
std::filesystem::path benchFolder(const char* name) {
    const auto folder = std::filesystem::temp_directory_path() / "duskhouse-nav-bench" / name;
    std::filesystem::remove_all(folder);
    return folder;
}

const navbench::House& house() {
    static const navbench::House h = navbench::makeHouse();
    return h;
}

// The links are not part of the baked geometry, so they are added to the finished world one by
// one.
std::unique_ptr<NavWorld> bakeHouse() {
    std::string error;
    auto world = NavWorld::bake(house().geometry, NavBuildSettings{}, error);
    if (!world) Log::error(error);
    for (const NavLinkDesc& link : house().links) world->addLink(link);
    return world;
}

// The first call bakes, which takes long; callers fetch the world before their timed loop to keep
// that out of the result.
NavWorld& sharedHouse() {
    static const std::unique_ptr<NavWorld> world = bakeHouse();
    return *world;
}

// Measures the bare bake without links. Each world is destroyed at the end of its iteration, so
// that cost is in the time too.
void BM_BakeHouse(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        auto world = NavWorld::bake(house().geometry, NavBuildSettings{}, error);
        if (!world) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(world);
    }
    state.counters["boxes"] = house().boxes;
    state.counters["triangles"] = house().geometry.triangleCount();
}
BENCHMARK(BM_BakeHouse)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadCachedHouse(benchmark::State& state) {
    const auto folder = benchFolder("cached-load");
    std::string error;
    // This untimed call fills the empty folder, so the timed calls below find a cached bake.
    NavWorld::bakeOrLoad(house().geometry, NavBuildSettings{}, folder, error);
    for (auto _ : state) {
        auto world = NavWorld::bakeOrLoad(house().geometry, NavBuildSettings{}, folder, error);
        // A silent fresh bake would give a wrong figure, so it ends the benchmark with an error
        // instead.
        if (!world || !world->loadedFromCache()) state.SkipWithError("the cached bake was not used");
        benchmark::DoNotOptimize(world);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadCachedHouse)->Unit(benchmark::kMillisecond);

// 1,000 paths between rooms spread over both storeys.
void BM_ThousandPathsAcrossTheHouse(benchmark::State& state) {
    NavWorld& world = sharedHouse();
    const auto& rooms = house().roomPoints;
    NavPath path;
    path.corners.reserve(256);
    int complete = 0;
    for (auto _ : state) {
        complete = 0;
        for (int i = 0; i < 1000; ++i) {
            // With 120 rooms, i = 1 goes from room 7 to room 18. The pairs repeat after 120 steps,
            // and start and goal never coincide, since 6i + 5 is odd and can't be a multiple of
            // 120.
            const glm::vec3& from = rooms[static_cast<std::size_t>(i * 7) % rooms.size()];
            const glm::vec3& to = rooms[static_cast<std::size_t>(i * 13 + 5) % rooms.size()];
            complete += world.findPath(from, to, path) == NavPathStatus::Complete ? 1 : 0;
        }
    }
    // The count restarts with each iteration, so this is the number of complete paths out of 1,000
    // in the last pass.
    state.counters["complete"] = complete;
}
BENCHMARK(BM_ThousandPathsAcrossTheHouse)->Unit(benchmark::kMillisecond);

// The creature's look-up of the player on the mesh: the point nearest to a
// spot within 20 units, and the closest edge to it.
void BM_SampleWithinTwentyAndClosestEdge(benchmark::State& state) {
    NavWorld& world = sharedHouse();
    const auto& rooms = house().roomPoints;
    std::size_t i = 0;
    int found = 0;
    for (auto _ : state) {
        // The spot is off the room's centre and 1.1 above its floor, so the query has to find its
        // way down to the mesh.
        const glm::vec3 spot = rooms[i++ % rooms.size()] + glm::vec3{0.3f, 1.1f, -0.2f};
        NavPoint point;
        NavEdgeHit edge;
        found += world.samplePosition(spot, 20.0f, point) ? 1 : 0;
        found += world.findClosestEdge(spot, edge) ? 1 : 0;
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_SampleWithinTwentyAndClosestEdge)->Unit(benchmark::kMicrosecond);

// One step of an agent walking from room to room for ever.
void BM_AgentUpdate(benchmark::State& state) {
    NavWorld& world = sharedHouse();
    const auto& rooms = house().roomPoints;
    NavAgent agent(world);
    agent.warp(rooms.front());
    std::size_t next = 1;
    agent.setDestination(rooms[next]);
    for (auto _ : state) {
        agent.update(1.0f / 60.0f);
        // An agent in the middle of a link is left to finish it before it gets a new goal.
        if (agent.remainingDistance() <= 0.01f && !agent.isOnOffMeshLink()) {
            state.PauseTiming();
            // From 1 this gives 10, 73, 34 and then 1 again, so the agent circles through four
            // rooms. Room 73 is on the upper storey, so the round includes changing floors.
            // Choosing the goal is kept out of the timing.
            next = (next * 7 + 3) % rooms.size();
            agent.setDestination(rooms[next]);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_AgentUpdate)->Unit(benchmark::kMicrosecond);

// Sends its agent to another room whenever it has arrived, as a patrol does.
struct RoomPatrol : Component {
    // Must be set before the first frame, because update uses it unchecked.
    NavMeshAgent* agent = nullptr;
    std::size_t next = 1;
    void update() override {
        // A pending path counts as not arrived, so a goal just set isn't replaced before its route
        // exists. The first goal set here is room 10, from 1 * 7 + 3.
        if (agent->pathPending() || agent->isOnOffMeshLink() || agent->remainingDistance() > 0.01f) return;
        const auto& rooms = house().roomPoints;
        next = (next * 7 + 3) % rooms.size();
        agent->setDestination(rooms[next]);
    }
};

// A whole runtime frame of the navigation system with the creature walking
// the house (links crossed by itself) and two carving doors standing open:
// the time and the heap allocations per frame.
void BM_NavFrame(benchmark::State& state) {
    ComponentRegistry registry;
    registerNavComponents(registry);
    Runtime runtime(registry);
    NavSystem nav(runtime, benchFolder("frame"));
    std::string error;
    if (!nav.bake(house().geometry, NavBuildSettings{}, error)) state.SkipWithError(error.c_str());
    for (const NavLinkDesc& link : house().links) nav.world()->addLink(link);
    // Both doors stand on inner wall lines, x = 4 and x = 24, beside a doorway: the first one's
    // opening runs from z = 9.5 to 10.5.
    for (const glm::vec3 at : {glm::vec3{4.0f, 1.0f, 9.0f}, glm::vec3{24.0f, 1.0f, 13.0f}}) {
        SceneObject* door = runtime.createObject("Door");
        door->transform().setPosition(at);
        door->addComponent<NavMeshObstacle>()->setCarving(true);
    }
    SceneObject* creature = runtime.createObject("Creature");
    creature->transform().setPosition(house().roomPoints.front());
    auto* patrol = creature->addComponent<RoomPatrol>();
    patrol->agent = creature->addComponent<NavMeshAgent>();
    // Start-up work and its allocations happen in these frames, before the counter is read.
    for (int i = 0; i < 10; ++i) runtime.frame(1.0f / 60.0f);

    const std::size_t before = allocations();
    std::size_t frames = 0;
    for (auto _ : state) {
        runtime.frame(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_NavFrame)->Unit(benchmark::kMicrosecond);

// A door opening and closing: its carver is cut in and taken out again,
// each time rebuilding the tiles under it.
void BM_DoorOpenAndClose(benchmark::State& state) {
    // The update after each change makes both the cut and the restoring part of the timed work.
    // Removing the door also leaves the shared world without it for the next iteration.
    NavWorld& world = sharedHouse();
    for (auto _ : state) {
        const NavObstacleId door = world.addObstacle({{4.0f, 1.0f, 9.0f}, {0.05f, 1.0f, 0.5f}, 90.0f});
        world.update();
        world.removeObstacle(door);
        world.update();
    }
}
BENCHMARK(BM_DoorOpenAndClose)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dusk

BENCHMARK_MAIN();
