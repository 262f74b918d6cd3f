// A scene of 100,000 objects (10,000 roots of ten objects, each with an
// updating component): the time to load it from its file (parse, build,
// creation hooks) against the time to tear it down (destruction hooks and
// freeing), which must grow with the object count, not its square.

#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"

namespace {

// Describes no fields, so an entry in the scene file needs only the type name. The update is a
// bare increment, which keeps the component's own work negligible.
struct Ticker : dusk::Component {
    DUSK_COMPONENT(Ticker)
public:
    static void describe(dusk::TypeBuilder<Ticker>&) {}
    int ticks = 0;
    void update() override { ++ticks; }
};

// Each root counts itself and its nine children: 10,000 * (9 + 1) = 100,000 objects, the number
// load() checks.
constexpr int kRoots = 10000;
constexpr int kChildren = 9;

// Streams the JSON text directly, putting the comma before every element but the first. The stream
// closes on return, so the file is complete when the caller gets the path.
std::filesystem::path writeScene() {
    const auto file = std::filesystem::temp_directory_path() / "dusk_teardown_bench.json";
    std::ofstream out(file);
    out << R"({"scene": "bench", "objects": [)";
    for (int r = 0; r < kRoots; ++r) {
        out << (r == 0 ? "" : ",") << R"({"name": "R)" << r << R"(", "components": [{"type": "Ticker"}], "children": [)";
        for (int c = 0; c < kChildren; ++c) {
            out << (c == 0 ? "" : ",") << R"({"name": "C)" << c << R"(", "components": [{"type": "Ticker"}]})";
        }
        out << "]}";
    }
    out << "]}";
    return file;
}

// The file is written while the members are initialised and removed with the fixture, so it must
// outlive every load. Both benchmarks create it outside their loop, which keeps the writing
// untimed.
struct Fixture {
    dusk::ComponentRegistry registry;
    std::filesystem::path file = writeScene();
    Fixture() { registry.add<Ticker>(); }
    ~Fixture() { std::filesystem::remove(file); }
};

// Aborts on an error or a wrong object count, so a failed or partial load can't pass for a fast
// one.
void load(dusk::Runtime& runtime, const std::filesystem::path& file) {
    const auto op = runtime.sceneLoader().loadFile(file);
    if (!op->error().empty() || runtime.activeScene().objectCount() != kRoots * (kChildren + 1)) std::abort();
}

void BM_LoadScene100k(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = std::make_unique<dusk::Runtime>(f.registry);
        state.ResumeTiming();
        load(*runtime, f.file);
        state.PauseTiming();
        // Destroys the scene while the clock is stopped, leaving only the load in the result.
        runtime.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadScene100k)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DestroyScene100k(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = std::make_unique<dusk::Runtime>(f.registry);
        load(*runtime, f.file);
        runtime->frame(0.02f);
        state.ResumeTiming();
        // The only timed statement: destroying the runtime takes the loaded scene with it.
        runtime.reset();
    }
}
BENCHMARK(BM_DestroyScene100k)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
