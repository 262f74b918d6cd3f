// One frame of a busy scene: 1,000 active objects with an update each, 100
// running routines and 20 input-action look-ups, with a fixed step owed
// every frame. Reports the time per frame and heap allocations per frame.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "core/CoreComponents.h"
#include "core/InputManager.h"
#include "platform/scene/Runtime.h"

namespace {

using veldrift::InputManager;

struct Spinner : dusk::Component {
    float angle = 0.0f;
    void update() override {
        angle += runtime().time().deltaTime() * 90.0f;
        if (angle > 360.0f) angle -= 360.0f;
        transform().setLocalPosition({angle * 0.01f, 0.0f, 0.0f});
    }
};

struct Waiter : dusk::Component {
    int ticks = 0;
    dusk::Routine loop() {
        for (;;) {
            ++ticks;
            co_await dusk::WaitFrame{};
        }
    }
};

struct InputReader : dusk::Component {
    int hits = 0;
    void update() override {
        const InputManager* m = InputManager::Instance();
        for (int i = 0; i < 5; ++i) {
            hits += m->GetButtonDown(InputManager::INPUT_INTERACT) ? 1 : 0;
            hits += m->GetButton(InputManager::INPUT_CROUCH) ? 1 : 0;
            hits += m->GetButtonUp(InputManager::INPUT_DROP) ? 1 : 0;
            hits += m->GetAxis(InputManager::INPUT_HORIZONTAL) > 0.5f ? 1 : 0;
        }
    }
};

void BM_RuntimeFrame(benchmark::State& state) {
    dusk::ComponentRegistry registry;
    registerCoreComponents(registry);
    dusk::Runtime runtime(registry);
    runtime.createObject("Input")->addComponent<InputManager>();
    for (int i = 0; i < 1000; ++i) runtime.createObject("Spinner")->addComponent<Spinner>();
    for (int i = 0; i < 100; ++i) {
        auto* w = runtime.createObject("Waiter")->addComponent<Waiter>();
        w->startRoutine("loop", w->loop());
    }
    runtime.createObject("Reader")->addComponent<InputReader>();
    // Warm up until every start hook has run and the lists are settled.
    for (int i = 0; i < 10; ++i) runtime.frame(0.02f);

    const std::size_t before = bench::allocationCount();
    std::size_t frames = 0;
    for (auto _ : state) {
        runtime.input().setAxis("Horizontal", (frames & 1) ? 1.0f : 0.0f);
        runtime.frame(0.02f);
        ++frames;
    }
    const std::size_t allocations = bench::allocationCount() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_RuntimeFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
