// The animation step of a busy scene: 20 animators, each on a 20-bone rig
// with a rotation track per bone, cross-fading between idle, walk and run
// as their parameters change, firing footstep events and turning the head
// toward a point. Reports the time per frame and heap allocations per frame.

#include <string>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipFile.h"
#include "platform/base/ContentJson.h"
#include "platform/anim/ControllerFile.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"

namespace {

// Bone paths of the rig, parents first.
const char* const kBones[] = {
    "Hips", "Hips/Spine", "Hips/Spine/Chest", "Hips/Spine/Chest/Neck", "Hips/Spine/Chest/Neck/Head",
    "Hips/Spine/Chest/Neck/Head/Jaw", "Hips/Spine/Chest/ShoulderL", "Hips/Spine/Chest/ShoulderL/ArmL",
    "Hips/Spine/Chest/ShoulderL/ArmL/ForearmL", "Hips/Spine/Chest/ShoulderL/ArmL/ForearmL/HandL",
    "Hips/Spine/Chest/ShoulderR", "Hips/Spine/Chest/ShoulderR/ArmR", "Hips/Spine/Chest/ShoulderR/ArmR/ForearmR",
    "Hips/Spine/Chest/ShoulderR/ArmR/ForearmR/HandR", "Hips/ThighL", "Hips/ThighL/ShinL", "Hips/ThighL/ShinL/FootL",
    "Hips/ThighR", "Hips/ThighR/ShinR", "Hips/ThighR/ShinR/FootR"};
// Must equal the number of entries in kBones: clipJson indexes the array up to this count, while
// the rigs are built from the array itself.
constexpr int kBoneCount = 20;
constexpr int kAnimators = 20;

// Receives the footstep events. The operation name "Paso" has to match the one clipJson writes
// into the clips' events.
struct Steps : dusk::Component {
    DUSK_COMPONENT(Steps)
    static void describe(dusk::TypeBuilder<Steps>& t) { t.operation("Paso", &Steps::Paso); }
    void Paso(int) { ++count; }
    int count = 0;
};

// Returns one named member of the "clips" object without outer braces, so the caller can join
// several with commas. The length must be above 0.2 for the second event to fall inside the clip.
std::string clipJson(const char* name, float length, float swing) {
    // The hips rise from 1 to 1.05 at half the length and come back to 1, so the first and last
    // keys agree and the loop has no jump.
    std::string tracks = R"({ "path": "Hips", "property": "position", "interpolation": "smooth",
                              "keys": [[0, [0, 1, 0]], [)" + std::to_string(length / 2) + R"(, [0, 1.05, 0]], [)" +
                         std::to_string(length) + R"(, [0, 1, 0]]] })";
    for (int b = 0; b < kBoneCount; ++b) {
        std::string keys;
        for (int k = 0; k <= 4; ++k) {
            // Five keys swing back and forth, with the middle one at half size. For Walk (swing
            // 25) the first bone gets 25, -25, 12.5, -25, 25, closing the loop. Each further bone
            // swings 5 percent of the base more, so the last one starts at 48.75 and no two bones
            // share the same track.
            const float a = swing * ((k % 2 == 0) ? 1.0f : -1.0f) * (k == 2 ? 0.5f : 1.0f) * (1.0f + 0.05f * static_cast<float>(b));
            keys += (k ? ", " : "") + std::string("[") + std::to_string(length * static_cast<float>(k) / 4) + ", [" +
                    std::to_string(a) + ", " + std::to_string(a / 3) + ", 0]]";
        }
        tracks += std::string(R"(, { "path": ")") + kBones[b] + R"(", "property": "rotation", "interpolation": "smooth", "keys": [)" +
                  keys + "] }";
    }
    // The second step comes half a length after the first: for Walk at 0.1 and 0.6, for Run at 0.1
    // and 0.45.
    return "\"" + std::string(name) + "\": { \"length\": " + std::to_string(length) + R"(, "loop": true, "tracks": [)" +
           tracks + R"(], "events": [ { "time": 0.1, "operation": "Paso", "argument": 0 }, { "time": )" +
           std::to_string(length / 2 + 0.1f) + R"(, "operation": "Paso", "argument": 1 } ] })";
}

// Idle and Run are linked only through Walk, so stopping from a run takes two cross-fades. A speed
// of exactly 0.5 would meet neither the "greater" nor the "less" condition; the benchmark sets
// only 0 and 1.
const char* kController = R"({
  "clips": "bench.clips.json",
  "parameters": { "walking": "bool", "speed": "float" },
  "default": "Idle",
  "states": { "Idle": { "clip": "Idle" }, "Walk": { "clip": "Walk" }, "Run": { "clip": "Run" } },
  "transitions": [
    { "from": "Idle", "to": "Walk", "conditions": ["walking"], "duration": 0.25 },
    { "from": "Walk", "to": "Idle", "conditions": [ { "parameter": "walking", "mode": "ifNot" } ], "duration": 0.25 },
    { "from": "Walk", "to": "Run", "conditions": [ { "parameter": "speed", "mode": "greater", "value": 0.5 } ], "duration": 0.3 },
    { "from": "Run", "to": "Walk", "conditions": [ { "parameter": "speed", "mode": "less", "value": 0.5 } ], "duration": 0.3 }
  ],
  "anyState": []
})";

void BM_AnimateRigs(benchmark::State& state) {
    dusk::ComponentRegistry registry;
    dusk::registerAnimComponents(registry);
    // Added before the clips are read, because ClipFile::read is given this registry along with
    // events that name an operation of Steps.
    registry.add<Steps>();
    dusk::Runtime runtime(registry);
    dusk::AnimationSystem system(runtime, ".");

    const std::string clips = "{ \"clips\": { " + clipJson("Idle", 2.0f, 4.0f) + ", " + clipJson("Walk", 1.0f, 25.0f) +
                              ", " + clipJson("Run", 0.7f, 40.0f) + " } }";
    const auto clipSet = dusk::ClipFile::read(dusk::parseContentJson(clips, "bench.clips.json"), "bench.clips.json", registry);
    // The callback returns the set parsed above whatever name it is asked for, so the "clips"
    // entry of the controller does not have to exist as a file.
    const auto controller = dusk::ControllerFile::read(dusk::parseContentJson(kController, "bench.controller.json"),
                                                       "bench.controller.json", [&](const std::string&) { return clipSet; });

    std::vector<dusk::Animator*> animators;
    for (int i = 0; i < kAnimators; ++i) {
        dusk::SceneObject* rig = runtime.createObject("Rig" + std::to_string(i));
        rig->transform().setPosition({static_cast<float>(i) * 2.0f, 0.0f, 0.0f});
        for (const char* path : kBones) {
            const std::string p(path);
            const size_t slash = p.rfind('/');
            // Splits a path at its last slash: "Hips/Spine" gives the parent "Hips" and the name
            // "Spine". "Hips" has no slash, so it goes under the rig itself, and slash + 1 wraps
            // to 0 and keeps the whole name. The lookup relies on kBones listing parents first.
            dusk::Transform* parent = slash == std::string::npos ? &rig->transform() : rig->transform().find(p.substr(0, slash));
            runtime.createObject(p.substr(slash + 1), parent)->transform().setLocalPosition({0.0f, 0.2f, 0.0f});
        }
        rig->addComponent<Steps>();
        auto* a = rig->addComponent<dusk::Animator>();
        // Entry 4 is the full path of the head, so reordering kBones would turn another bone
        // toward the point.
        a->lookAtBone = kBones[4];
        a->lookAtLimit = 70.0f;
        a->setController(controller);
        a->setLookAtPosition({0.0f, 1.7f, 5.0f});
        a->setLookAtWeight(1.0f);
        animators.push_back(a);
    }

    int frame = 0;
    const auto step = [&] {
        for (int i = 0; i < kAnimators; ++i) {
            // Each phase lasts 45 frames, or 0.75 seconds, long enough for the two fades from Run
            // to Idle (0.3 + 0.25). Phases repeat as idle, walk, run. The offset of 7 frames per
            // rig spreads the 20 rigs over the 135-frame cycle: at frame 0, rig 0 is idle, rig 7
            // walks (49 / 45 = 1) and rig 13 runs (91 / 45 = 2).
            const int phase = (frame + i * 7) / 45;
            animators[static_cast<size_t>(i)]->SetBool("walking", phase % 3 != 0);
            animators[static_cast<size_t>(i)]->SetFloat("speed", phase % 3 == 2 ? 1.0f : 0.0f);
        }
        runtime.frame(1.0f / 60.0f);
        ++frame;
    };
    // Warm up through every state and cross-fade.
    for (int i = 0; i < 400; ++i) step();

    // Taken after the 400 warm-up frames, almost three full cycles, so buffers that grow on first
    // use are not charged to the measured frames.
    const std::size_t before = bench::allocationCount();
    std::size_t frames = 0;
    for (auto _ : state) {
        step();
        ++frames;
    }
    // Read before the counters are filled in, since adding entries to them can allocate too.
    const std::size_t allocations = bench::allocationCount() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    // A snapshot after the last frame, between 0 and 20, and not an average. It depends on where
    // in the cycle the run happened to stop.
    int blending = 0;
    for (const dusk::Animator* a : animators) blending += a->isInTransition() ? 1 : 0;
    state.counters["blending_now"] = blending;
}
BENCHMARK(BM_AnimateRigs)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
