#include "HouseScene.h"
#include "HouseWorld.h"
#include "platform/physics/Physics.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace dusk::bench {
namespace {

constexpr float kStep = 0.02f;

// Per-iteration times in microseconds, reported as median and 99th percentile.
class StepTimes {
public:
    StepTimes() { micros_.reserve(1 << 16); }
    void begin() { begin_ = std::chrono::steady_clock::now(); }
    void end() {
        micros_.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin_).count());
    }
    void report(benchmark::State& state) {
        std::sort(micros_.begin(), micros_.end());
        state.counters["median_us"] = micros_[micros_.size() / 2];
        state.counters["p99_us"] = micros_[micros_.size() * 99 / 100];
    }

private:
    std::chrono::steady_clock::time_point begin_;
    std::vector<double> micros_;
};

// The player's walk: turning slowly, so it runs into walls, furniture and
// props and slides along them; gravity while airborne.
glm::vec3 walkStep(float t, bool grounded, float& vy) {
    const glm::vec3 walk = 10.0f * glm::vec3(std::cos(t * 0.4f), 0, std::sin(t * 0.4f));
    vy = grounded ? -10.0f : vy - 2.0f * 9.81f * kStep;
    return (walk + glm::vec3(0, vy, 0)) * kStep;
}

// One fixed step of the house: the player walks, a prop is nudged now and
// then so some bodies stay awake, and the world steps.
void BM_HouseFixedStep(benchmark::State& state) {
    HouseWorld house;
    for (int i = 0; i < 200; ++i) house.world.step(kStep); // props settle
    float t = 0.0f, vy = 0.0f;
    int frame = 0;
    StepTimes times;
    for (auto _ : state) {
        times.begin();
        CharacterMover& player = *house.player;
        player.move(walkStep(t, player.isGrounded(), vy), kStep);
        if (++frame % 10 == 0) {
            house.world.addImpulse(house.props[static_cast<std::size_t>(frame / 10) % house.props.size()], {0.4f, 1.0f, 0});
        }
        house.world.step(kStep);
        benchmark::DoNotOptimize(house.world.events().data());
        t += kStep;
        times.end();
    }
    times.report(state);
    state.counters["static_boxes"] = static_cast<double>(house.staticCount);
    state.counters["props"] = static_cast<double>(house.props.size());
}
BENCHMARK(BM_HouseFixedStep)->Unit(benchmark::kMicrosecond)->Iterations(5000);

// The same walk in the house built of scene objects: one runtime frame with
// its fixed step, where the physics system also syncs moved objects, writes
// the props' poses back and delivers contacts.
void BM_HouseSceneFrame(benchmark::State& state) {
    HouseScene house;
    for (int i = 0; i < 200; ++i) house.runtime.frame(kStep);
    float t = 0.0f, vy = 0.0f;
    int frame = 0;
    StepTimes times;
    for (auto _ : state) {
        times.begin();
        house.player->Move(walkStep(t, house.player->isGrounded(), vy));
        if (++frame % 10 == 0) house.props[static_cast<std::size_t>(frame / 10) % house.props.size()]->addImpulse({0.4f, 1.0f, 0});
        house.runtime.frame(kStep);
        t += kStep;
        times.end();
    }
    times.report(state);
}
BENCHMARK(BM_HouseSceneFrame)->Unit(benchmark::kMicrosecond)->Iterations(5000);

// 10,000 rays of 5 units from random points inside the house in random
// directions, nearest hit on every layer.
void BM_HouseRayCasts10k(benchmark::State& state) {
    HouseWorld house;
    for (int i = 0; i < 50; ++i) house.world.step(kStep);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> along(0.2f, 29.8f), height(0.1f, 2.4f), unit(-1.0f, 1.0f);
    struct Ray {
        glm::vec3 origin, direction;
    };
    std::vector<Ray> rays;
    for (int i = 0; i < 10000; ++i) {
        glm::vec3 d{unit(random), unit(random) * 0.5f, unit(random)};
        if (glm::length(d) < 1e-3f) d = {1, 0, 0};
        rays.push_back({{along(random), height(random), along(random)}, glm::normalize(d)});
    }
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const Ray& r : rays) hits += house.world.rayCast(r.origin, r.direction, 5.0f).has_value();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_HouseRayCasts10k)->Unit(benchmark::kMillisecond);

// The same rays through the game's query facade, which also names the hit
// collider component.
void BM_HouseSceneRayCasts10k(benchmark::State& state) {
    HouseScene house;
    for (int i = 0; i < 50; ++i) house.runtime.frame(kStep);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> along(0.2f, 29.8f), height(0.1f, 2.4f), unit(-1.0f, 1.0f);
    std::vector<std::pair<glm::vec3, glm::vec3>> rays;
    for (int i = 0; i < 10000; ++i) {
        glm::vec3 d{unit(random), unit(random) * 0.5f, unit(random)};
        if (glm::length(d) < 1e-3f) d = {1, 0, 0};
        rays.emplace_back(glm::vec3{along(random), height(random), along(random)}, glm::normalize(d));
    }
    const Physics& physics = house.physics.physics();
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const auto& [origin, direction] : rays) hits += physics.rayCast(origin, direction, 5.0f).has_value();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_HouseSceneRayCasts10k)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dusk::bench

BENCHMARK_MAIN();
