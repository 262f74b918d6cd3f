#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "HouseFixture.h"
#include "platform/base/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavWorld.h"

namespace dusk {
namespace {

const navbench::House& house() {
    static const navbench::House h = navbench::makeHouse();
    return h;
}

std::unique_ptr<NavWorld> bakeHouse() {
    std::string error;
    auto world = NavWorld::bake(house().geometry, NavBuildSettings{}, error);
    if (!world) Log::error(error);
    for (const NavLinkDesc& link : house().links) world->addLink(link);
    return world;
}

NavWorld& sharedHouse() {
    static const std::unique_ptr<NavWorld> world = bakeHouse();
    return *world;
}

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
    const auto folder = std::filesystem::temp_directory_path() / "duskhouse-nav-bench";
    std::filesystem::remove_all(folder);
    std::string error;
    NavWorld::bakeOrLoad(house().geometry, NavBuildSettings{}, folder, error);
    for (auto _ : state) {
        auto world = NavWorld::bakeOrLoad(house().geometry, NavBuildSettings{}, folder, error);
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
            const glm::vec3& from = rooms[static_cast<std::size_t>(i * 7) % rooms.size()];
            const glm::vec3& to = rooms[static_cast<std::size_t>(i * 13 + 5) % rooms.size()];
            complete += world.findPath(from, to, path) == NavPathStatus::Complete ? 1 : 0;
        }
    }
    state.counters["complete"] = complete;
}
BENCHMARK(BM_ThousandPathsAcrossTheHouse)->Unit(benchmark::kMillisecond);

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
        if (agent.remainingDistance() <= 0.01f && !agent.isOnOffMeshLink()) {
            state.PauseTiming();
            next = (next * 7 + 3) % rooms.size();
            agent.setDestination(rooms[next]);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_AgentUpdate)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dusk

BENCHMARK_MAIN();
