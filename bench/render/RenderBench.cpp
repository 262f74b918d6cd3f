// Frame cost of the fixture room at 1280x720 (real GL frames under whatever
// driver the display offers, llvmpipe here) and the CPU cost of filling and
// sorting a frame's draw list.
#include "platform/render/RenderQueue.h"
#include "platform/render/Renderer.h"
#include "platform/render/fixture/FixtureRoom.h"
#include "platform/window/Window.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "AllocationCounter.h"

namespace {

using namespace dusk;

// Each Args pair below arrives as state.range(0), the quality level, and state.range(1), the
// antialiasing samples. Window and renderer are created before the loop, so their start-up is not
// timed.
void BM_FixtureRoomFrame(benchmark::State& state) {
    auto window = Window::open({.size = {1280, 720}, .resizable = false, .vsync = false});
    if (!window) {
        state.SkipWithError("no display");
        return;
    }
    auto renderer = Renderer::create({.qualityLevel = static_cast<int>(state.range(0)),
                                      .antiAliasingSamples = static_cast<int>(state.range(1))});
    if (!renderer) {
        state.SkipWithError("renderer did not start");
        return;
    }
    // The room creates its meshes and textures through these callbacks into the renderer, which
    // therefore has to exist first.
    fixture::FixtureRoom room(
        [&](const MeshData& m, const std::string& name) { return renderer->createMesh(m, name); },
        [&](const Image& i) { return renderer->createTexture(i); }, 512);
    DrawList list;
    const glm::ivec2 size = window->drawableSize();
    float time = 0.0f;
    std::vector<InputEvent> events;
    for (auto _ : state) {
        // Time advances by a fixed 1/60 s however long the frame took, so a slow driver is given
        // the same animation steps as a fast one.
        time += 1.0f / 60.0f;
        room.dust().update(1.0f / 60.0f);
        room.fill(list, room.camera(), time);
        list.overlay.text(renderer->font(), {20, 20}, "Duskhouse", 24.0f, {1, 1, 1, 0.8f});
        renderer->render(list, size);
        window->swapBuffers();
        // Waits until GL has completed the frame's commands; without it an iteration could time
        // little more than their submission.
        glFinish();
        events.clear();
        window->pollEvents(events);
    }
    state.counters["draws"] = renderer->stats().drawCalls;
    // kIsRate divides the iteration count by the elapsed time, which UseRealTime makes wall time:
    // 120 frames in 2 s give 60.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FixtureRoomFrame)
    ->ArgNames({"quality", "msaa"})
    ->Args({0, 0})
    ->Args({2, 0})
    ->Args({2, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_BuildDrawList(benchmark::State& state) {
    // Fake GPU handles: the CPU half needs only the meshes' bounds.
    std::uint32_t next = 1;
    fixture::FixtureRoom room(
        [&](const MeshData& m, const std::string&) {
            MeshHandle h;
            h.id = next++;
            h.indexCount = static_cast<std::uint32_t>(m.indices.size());
            h.bounds = m.bounds();
            return h;
        },
        [&](const Image&) { return TextureHandle{next++}; }, 16);
    DrawList list;
    RenderQueue queue;
    QualitySettings quality = QualitySettings::forLevel(2);
    CameraView camera = room.camera();
    // Extra lights, as in a corridor of lamps, so light picking has work to do.
    auto fill = [&](float t) {
        room.fill(list, camera, t);
        // Five lamps across, x from -2 to 2, while z grows by 0.4 with each lamp, from -2.5 to
        // 9.1; lamp 7 stands at x 0, z 0.3.
        for (int i = 0; i < 30; ++i)
            list.pointLights.push_back({{-2.0f + (i % 5), 2.4f, -2.5f + i * 0.4f}, {1, 0.8f, 0.6f}, 0.3f, 3.0f});
        queue.build(list, quality, 16.0f / 9.0f);
    };
    // One build before the count starts, so the first growth of the list and queue buffers is not
    // charged to the measured frames.
    fill(0.0f);
    long before = bench::heapAllocations();
    float t = 0.0f;
    for (auto _ : state) {
        fill(t += 0.016f);
        benchmark::DoNotOptimize(queue.world().opaque.data());
    }
    state.counters["renderers"] = static_cast<double>(list.renderers.size());
    state.counters["allocs/frame"] =
        static_cast<double>(bench::heapAllocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
