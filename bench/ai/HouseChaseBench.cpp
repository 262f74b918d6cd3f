// The creature chasing the player in the test house's living room: the game
// as it runs (scene "escenaDark", its navigation mesh, physics and content
// graph), the day started and the creature set up. The player keeps running
// round the low table, across it from the creature, so the creature keeps
// seeing them and running after them without ever reaching them.
// Reports one controller tick alone (decisions, actions, sight rays) and one
// whole game frame (the tick, physics and the agent step): median and p99 of
// single ticks, heap allocations per tick, the share of ticks spent chasing
// and how close the creature came.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>
#include <glm/gtc/constants.hpp>

#include "AllocationCounter.h"
#include "Game.h"
#include "HouseVisit.h"
#include "ai/StateController.h"
#include "core/VeliPlayer.h"
#include "platform/base/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/RuntimeSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The player's run round the low table, on the living-room floor.
const glm::vec3 kLoopCentre{4.3f, 0.0f, 0.9f};
constexpr float kLoopRadius = 1.7f;
constexpr float kPlayerSpeed = 6.0f;  // metres a second, fast enough to stay across the table
constexpr float kBodyAboveFeet = 0.95f;
constexpr int kMaxFramesToChase = 60 * 20;

// Settings and the navigation cache in one folder for the whole run, so
// the house's mesh is baked once and reused by every repetition.
const std::filesystem::path& benchFolder() {
    static const struct Folder {
        Folder() : path(std::filesystem::temp_directory_path() / ("duskhouse-house-chase-" + std::to_string(::getpid()))) {
            std::filesystem::create_directories(path);
        }
        ~Folder() { std::filesystem::remove_all(path); }
        std::filesystem::path path;
    } folder;
    return folder.path;
}

float angleAround(const glm::vec3& p) { return std::atan2(p.z - kLoopCentre.z, p.x - kLoopCentre.x); }

float wrapAngle(float a) { return std::remainder(a, 2.0f * glm::pi<float>()); }

class HouseChase {
public:
    HouseChase() {
        dusk::Log::setEcho(false);
        // The creature only looks for the player above the easiest difficulty.
        game.settings().setInt("Dificil", 1);
        if (!game.loadScene("escenaDark")) {
            problem = "the game scene did not load";
            return;
        }
        visit.startDay();
        dusk::SceneObject* ghoul = game.runtime().find("/Ghoul");
        creature = ghoul != nullptr ? ghoul->getComponent<StateController>() : nullptr;
        player = veldrift::VeliPlayer::Instance();
        if (creature == nullptr || player == nullptr) {
            problem = "the scene has no creature or no player";
            return;
        }
        // On this level the day starts it on the living-room floor, at home.
        creature->SetupAI();
        playerAngle = angleAround(creature->transform().position()) + glm::pi<float>();
        visit.standAndLook(feet(), creature->transform().position() + glm::vec3(0.0f, 1.5f, 0.0f));
    }

    // Runs frames until the creature is chasing; false (and why) when it never starts.
    bool startChase() {
        if (!problem.empty()) return false;
        for (int i = 0; i < kMaxFramesToChase; ++i) {
            if (chasing()) return true;
            frame();
        }
        problem = "the creature never started chasing the player";
        return false;
    }

    // The player heads for the point of the loop across from the creature.
    void frame() {
        const float wanted = angleAround(creature->transform().position()) + glm::pi<float>();
        const float step = kPlayerSpeed / kLoopRadius * kFrame;
        playerAngle += std::clamp(wrapAngle(wanted - playerAngle), -step, step);
        player->transform().setPosition(feet() + glm::vec3(0.0f, kBodyAboveFeet, 0.0f));
        game.runtime().frame(kFrame);
    }

    // From now on the controller is ticked by `tick`, not by the runtime.
    void timeTicks(dusk::RuntimeSystem& tick) {
        game.runtime().addSystem(&tick);
        creature->setEnabled(false);
        timing = &tick;
    }
    ~HouseChase() {
        if (timing != nullptr) game.runtime().removeSystem(timing);
    }

    bool chasing() const { return creature->currentState == creature->StChase; }
    bool moving() const { return glm::length(creature->agent->velocity()) > StateController::kMovingSpeed; }
    // Path searches the navigation world has run so far.
    std::uint64_t pathSearches() {
        const auto* nav = game.runtime().service<dusk::NavSystem>();
        return nav != nullptr && nav->world() != nullptr ? nav->world()->pathSearches() : 0;
    }
    float distanceToPlayer() const {
        return glm::distance(creature->transform().position(), player->transform().position());
    }

    StateController* creature = nullptr;
    std::string problem;

private:
    glm::vec3 feet() const {
        return kLoopCentre + kLoopRadius * glm::vec3(std::cos(playerAngle), 0.0f, std::sin(playerAngle));
    }

    Game game{{.settingsFile = benchFolder() / "settings.json",
               .soundDevice = false,
               .navCacheFolder = benchFolder() / "navmesh"}};
    HouseVisit visit{game, [this](int n) {
                         for (int i = 0; i < n; ++i) game.runtime().frame(kFrame);
                     }};
    veldrift::VeliPlayer* player = nullptr;
    float playerAngle = 0.0f;
    dusk::RuntimeSystem* timing = nullptr;
};

// Median and 99th percentile of the single ticks, and how often it chased.
struct TickRecord {
    explicit TickRecord(std::size_t expected) { micros.reserve(expected); }

    void add(double seconds, const HouseChase& chase) {
        micros.push_back(seconds * 1e6);
        if (chase.chasing()) ++chased;
        if (chase.moving()) ++moved;
        closest = std::min(closest, chase.distanceToPlayer());
    }

    void report(benchmark::State& state, const char* allocationsName, std::size_t allocations) {
        if (micros.empty()) return;
        const auto at = [this](double share) {
            const auto i = static_cast<std::size_t>(share * static_cast<double>(micros.size() - 1));
            std::nth_element(micros.begin(), micros.begin() + static_cast<std::ptrdiff_t>(i), micros.end());
            return micros[i];
        };
        const auto n = static_cast<double>(micros.size());
        state.counters["median_us"] = at(0.5);
        state.counters["p99_us"] = at(0.99);
        state.counters[allocationsName] = static_cast<double>(allocations) / n;
        state.counters["chasing_share"] = static_cast<double>(chased) / n;
        state.counters["closest_m"] = closest;
        state.counters["moving_share"] = static_cast<double>(moved) / n;
    }

    std::vector<double> micros;
    std::size_t chased = 0;
    std::size_t moved = 0;
    float closest = 1e9f;
};

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs the controller's tick at its places in the frame while the runtime
// leaves it out (the controller switched off): its update just before the
// components' updates, its late update after theirs. The agent steps in
// between, as it does when the runtime ticks the controller itself. Both
// halves are timed and their heap allocations counted.
class TimedTick : public dusk::RuntimeSystem {
public:
    explicit TimedTick(StateController& creature) : creature_(creature) {}

    void uiEvents() override {
        seconds = 0.0;
        allocations = 0;
        timed(&StateController::update);
    }
    void render() override { timed(&StateController::lateUpdate); }

    double seconds = 0.0;
    std::size_t allocations = 0;

private:
    void timed(void (StateController::*half)()) {
        const std::size_t before = bench::allocationCount();
        const Clock::time_point start = Clock::now();
        (creature_.*half)();
        seconds += secondsSince(start);
        allocations += bench::allocationCount() - before;
    }

    StateController& creature_;
};

void BM_HouseChaseTick(benchmark::State& state) {
    HouseChase chase;
    if (!chase.startChase()) {
        state.SkipWithError(chase.problem.c_str());
        return;
    }
    TimedTick tick(*chase.creature);
    chase.timeTicks(tick);
    TickRecord record(static_cast<std::size_t>(state.max_iterations));
    std::size_t allocations = 0;
    for (auto _ : state) {
        chase.frame();
        state.SetIterationTime(tick.seconds);
        allocations += tick.allocations;
        record.add(tick.seconds, chase);
    }
    record.report(state, "allocs_per_tick", allocations);
}
BENCHMARK(BM_HouseChaseTick)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(3000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One whole game frame while the creature chases: every component, physics,
// the agent's step along its path, animation.
void BM_HouseChaseFrame(benchmark::State& state) {
    HouseChase chase;
    if (!chase.startChase()) {
        state.SkipWithError(chase.problem.c_str());
        return;
    }
    TickRecord record(static_cast<std::size_t>(state.max_iterations));
    const std::size_t before = bench::allocationCount();
    const std::uint64_t searchesBefore = chase.pathSearches();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        chase.frame();
        record.add(secondsSince(start), chase);
    }
    record.report(state, "allocs_per_frame", bench::allocationCount() - before);
    state.counters["searches_per_1000_frames"] =
        1000.0 * static_cast<double>(chase.pathSearches() - searchesBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HouseChaseFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
