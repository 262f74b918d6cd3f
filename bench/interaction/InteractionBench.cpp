// The interaction manager's frame in the test house: the view ray, the
// put-back ray and the HUD record, with a pickup under the reticle or with
// an object in the hand and nothing in reach.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "AllocationCounter.h"
#include "Game.h"
#include "core/CamController.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace {

using veldrift::InteractionManagerScript;

// The cup is a 0.2 unit box. Being kinematic, it isn't pulled down by gravity and stays where the
// view ray expects it.
dusk::SceneObject* addPickup(dusk::Runtime& runtime, const glm::vec3& at) {
    dusk::SceneObject* cup = runtime.createObject("BenchCup");
    cup->transform().setPosition(at);
    cup->addComponent<dusk::BoxCollider>()->size = glm::vec3(0.2f);
    cup->addComponent<dusk::Rigidbody>()->setKinematic(true);
    cup->addComponent<veldrift::InteractablePickupScript>()->interactionString = "Take the cup";
    return cup;
}

// Sets up a real game scene, brings it to the wanted state with whole runtime frames, then times
// only the manager's own update. A scene that fails to load skips the benchmark before any
// singleton is touched.
void runManagerFrames(benchmark::State& state, bool holding) {
    const auto settings = std::filesystem::temp_directory_path() / "duskhouse-bench-interaction.json";
    Game game({.settingsFile = settings, .soundDevice = false});
    if (!game.loadScene("escenaDark")) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    dusk::Runtime& runtime = game.runtime();
    // The manager and camera singletons are read only after these frames have run the scene's
    // start-up.
    for (int i = 0; i < 10; ++i) runtime.frame(1.0f / 60.0f);
    InteractionManagerScript* manager = InteractionManagerScript::Instance();
    const dusk::Camera* camera = veldrift::CamController::Instance()->mCamera.get();
    const glm::vec3 eye = camera->transform().position();
    const glm::vec3 ahead = camera->transform().forward();
    // One unit straight along the view direction, so the middle of the view passes through the
    // cup's centre.
    dusk::SceneObject* cup = addPickup(runtime, eye + ahead * 1.0f);
    runtime.frame(1.0f / 60.0f);
    if (holding) {
        manager->holdObjectFromGameLoad(cup);
        runtime.frame(1.0f / 60.0f);
    }
    // Warm-up calls come before the allocation count is read, so one-off allocations of the first
    // updates stay out of the per-frame figure.
    for (int i = 0; i < 10; ++i) manager->update();

    const std::size_t before = bench::allocationCount();
    std::size_t frames = 0;
    for (auto _ : state) {
        manager->update();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(frames);
    // Reported as 1 or 0 from the last update, to show which case was really measured.
    state.counters["looking_at_pickup"] = manager->myHUDData.lookedAtType == veldrift::BaseInteraccion::PICKUP;
}

void BM_InteractionFrameLookingAtAPickup(benchmark::State& state) { runManagerFrames(state, false); }
void BM_InteractionFrameHoldingAnObject(benchmark::State& state) { runManagerFrames(state, true); }

// Each repetition calls the function again and so builds its own game; only the aggregates are
// printed.
BENCHMARK(BM_InteractionFrameLookingAtAPickup)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_InteractionFrameHoldingAnObject)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
