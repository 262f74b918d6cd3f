#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/audio/AudioManager.h"
#include "platform/audio/RecipeCatalog.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SoundLibrary.h"

namespace {

const std::filesystem::path kSounds = std::filesystem::path(DUSK_CONTENT_DIR) / "sounds" / "sounds.json";

// Start-up cost of the game's audio: read the content file and synthesise
// every clip and both music beds.
void BM_LoadGameSounds(benchmark::State& state) {
    for (auto _ : state) {
        dusk::RecordingAudioBackend backend;
        dusk::AudioManager audio(backend);
        benchmark::DoNotOptimize(audio.loadSounds(kSounds));
    }
}
BENCHMARK(BM_LoadGameSounds)->Unit(benchmark::kMillisecond);

void BM_RenderClip(benchmark::State& state, const char* synth) {
    const dusk::RecipeCatalog& catalog = dusk::RecipeCatalog::standard();
    for (auto _ : state) benchmark::DoNotOptimize(catalog.render({synth, "", 1, {}}, 44100));
}
BENCHMARK_CAPTURE(BM_RenderClip, drone, "drone")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderClip, pulse, "pulse")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderClip, footstep, "footstep")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderClip, creak, "creak")->Unit(benchmark::kMicrosecond);

// One frame of the audio manager with a creature emitter, a few sounds in
// flight and music playing: the per-frame cost in steady state.
void BM_ManagerFrame(benchmark::State& state) {
    dusk::RecordingAudioBackend backend;
    dusk::AudioManager audio(backend);
    audio.loadSounds(kSounds);
    const dusk::EmitterId creature = audio.createEmitter({0, 0, 5});
    audio.playMusic("Playing");
    audio.playOn("GhoulBreath", creature, {});
    int frame = 0;
    for (auto _ : state) {
        audio.moveEmitter(creature, {0.01f * (frame % 100), 0, 5});
        audio.setListener({0, 1.7f, 0}, glm::quat(1, 0, 0, 0));
        if (frame % 20 == 0) audio.playAt("FootstepWood", {0, 0, 0});
        if (frame % 60 == 0) audio.playOn("GhoulStep", creature);
        audio.update(1.0f / 60.0f);
        ++frame;
    }
}
BENCHMARK(BM_ManagerFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
