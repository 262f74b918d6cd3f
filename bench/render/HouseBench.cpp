// The test house as the game draws it: whole frames at 1280x720 (game
// logic, physics and the GL frame under whatever driver the display offers,
// llvmpipe here), and the CPU cost of turning the scene's render components
// into a frame's sorted draw list.
#include "PlayerView.h"
#include "Game.h"
#include "platform/render/MeshCache.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderVisibility.h"
#include "platform/render/RenderWorld.h"
#include "platform/window/Window.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "AllocationCounter.h"

namespace {

using namespace dusk;

// The hall from the front door, looking down the corridor past the open doors.
void startInTheHall(Game& game) {
    game.runtime().frame(0.0f);
    placePlayerView(game.runtime(), {0.0f, 0.0f, 0.2f}, 0.0f, 6.0f);
    for (int i = 0; i < 5; ++i) game.runtime().frame(1.0f / 60.0f);
}

void BM_HouseFrame(benchmark::State& state) {
    Game game({.soundDevice = false});
    auto window = Window::open({.size = {1280, 720}, .resizable = false, .vsync = false});
    if (!window) {
        state.SkipWithError("no display");
        return;
    }
    auto renderer = Renderer::create({.qualityLevel = static_cast<int>(state.range(0)),
                                      .antiAliasingSamples = static_cast<int>(state.range(1))});
    if (!renderer || !game.loadScene("escenaDark")) {
        state.SkipWithError("renderer or scene did not start");
        return;
    }
    game.renderWorld().qualityLevel = static_cast<int>(state.range(0));
    game.renderWorld().antiAliasing = static_cast<int>(state.range(1));
    auto images = std::make_unique<TextureImages>(DUSK_CONTENT_DIR);
    images->start(game.materials().textureNames());
    RenderSystem render(*renderer, game.renderWorld(), std::move(images));
    render.setTargetSize(window->drawableSize());
    game.runtime().addSystem(&render);
    startInTheHall(game);
    std::vector<InputEvent> events;
    // Counts the whole process's heap allocations, the GL driver's included.
    const long before = bench::heapAllocations();
    for (auto _ : state) {
        game.runtime().frame(1.0f / 60.0f);
        window->swapBuffers();
        glFinish();
        events.clear();
        window->pollEvents(events);
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::heapAllocations() - before) / static_cast<double>(state.iterations());
    game.runtime().removeSystem(&render);
    state.counters["draws"] = renderer->stats().drawCalls;
    state.counters["triangles"] = renderer->stats().triangles;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HouseFrame)
    ->ArgNames({"quality", "aa"})
    ->Args({0, 0})
    ->Args({0, 4})
    ->Args({1, 0})
    ->Args({1, 4})
    ->Args({2, 0})
    ->Args({2, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_HouseDrawList(benchmark::State& state) {
    Game game({.soundDevice = false});
    if (!game.loadScene("escenaDark")) {
        state.SkipWithError("scene did not load");
        return;
    }
    startInTheHall(game);
    // Fake GPU handles: the CPU half needs only the meshes' bounds.
    std::uint32_t next = 1;
    MeshCache meshes(
        [&](const MeshData& m, const std::string&) {
            MeshHandle h;
            h.id = next++;
            h.indexCount = static_cast<std::uint32_t>(m.indices.size());
            h.bounds = m.bounds();
            return h;
        },
        [](MeshHandle) {});
    DrawList list;
    RenderQueue queue;
    const QualitySettings quality = QualitySettings::forLevel(2);
    auto build = [&] {
        game.renderWorld().fill(list, meshes, {1280.0f, 720.0f});
        queue.build(list, quality, 16.0f / 9.0f);
    };
    build();
    long before = bench::heapAllocations();
    for (auto _ : state) {
        build();
        benchmark::DoNotOptimize(queue.world().opaque.data());
    }
    state.counters["renderers"] = static_cast<double>(list.renderers.size());
    state.counters["drawn"] = static_cast<double>(queue.world().opaque.size());
    state.counters["allocs/frame"] =
        static_cast<double>(bench::heapAllocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HouseDrawList)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The pass that tells renderers when the cameras see them, over every
// renderer of the house, in a steady frame (nothing comes into or out of view).
void BM_HouseVisibility(benchmark::State& state) {
    Game game({.soundDevice = false});
    if (!game.loadScene("escenaDark")) {
        state.SkipWithError("scene did not load");
        return;
    }
    startInTheHall(game);
    // The game ran its own pass each frame so far; this one, called alone,
    // finds the flags it left.
    RenderVisibility visibility(game.runtime(), game.renderWorld());
    visibility.render();
    long before = bench::heapAllocations();
    for (auto _ : state) visibility.render();
    const auto& renderers = game.renderWorld().all<MeshRenderer>();
    state.counters["renderers"] = static_cast<double>(renderers.size());
    state.counters["seen"] = static_cast<double>(
        std::count_if(renderers.begin(), renderers.end(), [](const MeshRenderer* r) { return r->isVisible(); }));
    state.counters["allocs/frame"] =
        static_cast<double>(bench::heapAllocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HouseVisibility)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
