// Layout and 2-D draw-list build of a full HUD plus an open menu of 40
// controls, as the renderer's overlay needs it every frame. Reports the
// time per frame and heap allocations per frame once the buffers have grown.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/render/Font.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureAtlas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/fixture/DemoCanvas.h"

namespace {

struct UiScene {
    dusk::ComponentRegistry registry;
    std::unique_ptr<dusk::Runtime> runtime;
    std::unique_ptr<dusk::ui::UiEventSystem> ui;
    std::unique_ptr<dusk::Font> font;
    dusk::ui::PictureAtlas atlas;
    std::unique_ptr<dusk::ui::CanvasPainter> painter;

    UiScene() {
        registerUiComponents(registry);
        runtime = std::make_unique<dusk::Runtime>(registry);
        ui = std::make_unique<dusk::ui::UiEventSystem>(*runtime);
        ui->install();
        ui->setScreen({2400, 1080}, {90, 0, 0, 40});
        font = dusk::Font::load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        atlas.setTexture(dusk::TextureHandle{1});
        painter = std::make_unique<dusk::ui::CanvasPainter>(font.get(), &atlas);
        dusk::ui::fixture::buildHud(*runtime);
        dusk::ui::fixture::buildMenu(*runtime, 40);
        for (int i = 0; i < 3; ++i) runtime->frame(1.0f / 60.0f);
    }
};

void BM_UiLayoutAndDraw(benchmark::State& state) {
    UiScene scene;
    if (!scene.font) {
        state.SkipWithError("no DejaVu font");
        return;
    }
    dusk::Batch2D batch;
    auto* fill = scene.runtime->find("/HUD/Safe/FillQuestBack/FillQuest")->getComponent<dusk::ui::Image>();
    auto* label = scene.runtime->find("/HUD/InteractionTextLabel")->getComponent<dusk::ui::Text>();
    // Warm up until every buffer has its size.
    for (int i = 0; i < 3; ++i) {
        batch.clear();
        scene.painter->paint(*scene.ui, batch);
    }
    const std::size_t before = bench::allocationCount();
    std::size_t frames = 0;
    for (auto _ : state) {
        // What a HUD changes each frame: a bar's fill and the label's scale.
        fill->setFillAmount(static_cast<float>(frames % 100) / 100.0f);
        const float s = 0.8f + 0.4f * static_cast<float>(frames % 10) / 10.0f;
        label->transform().setLocalScale({s, s, 1.0f});
        batch.clear();
        scene.painter->paint(*scene.ui, batch);
        benchmark::DoNotOptimize(batch.vertices().data());
        ++frames;
    }
    const std::size_t allocations = bench::allocationCount() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["quads"] = static_cast<double>(batch.vertices().size() / 4);
    std::size_t elements = 0;
    for (const dusk::ui::Canvas* c : scene.ui->canvases()) elements += c->nodes().size();
    state.counters["elements"] = static_cast<double>(elements);
}
BENCHMARK(BM_UiLayoutAndDraw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The UI pass of a frame with a finger dragging on the look surface and one
// on the stick: layout, hit tests and routing.
void BM_UiEventPass(benchmark::State& state) {
    UiScene scene;
    scene.ui->feedPointer(0, {300, 700}, dusk::ui::PointerPhase::Down);
    scene.ui->feedPointer(1, {1600, 500}, dusk::ui::PointerPhase::Down);
    scene.ui->uiEvents();
    const std::size_t before = bench::allocationCount();
    std::size_t frames = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(frames % 50);
        scene.ui->feedPointer(0, {300 + t, 700 - t}, dusk::ui::PointerPhase::Move);
        scene.ui->feedPointer(1, {1600 + 4 * t, 500}, dusk::ui::PointerPhase::Move);
        scene.ui->uiEvents();
        ++frames;
    }
    const std::size_t allocations = bench::allocationCount() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_UiEventPass)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
