#include "HouseWorld.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace dusk::bench {
namespace {

constexpr float kStep = 0.02f;

// One fixed step of the house: the player walks (turning slowly, so it runs
// into walls, furniture and props and slides along them), a prop is nudged
// now and then so some bodies stay awake, and the world steps.
void BM_HouseFixedStep(benchmark::State& state) {
    HouseWorld house;
    for (int i = 0; i < 200; ++i) house.world.step(kStep); // props settle
    float t = 0.0f, vy = 0.0f;
    int frame = 0;
    std::vector<double> micros;
    micros.reserve(1 << 20);
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        CharacterMover& player = *house.player;
        const glm::vec3 walk = 10.0f * glm::vec3(std::cos(t * 0.4f), 0, std::sin(t * 0.4f));
        vy = player.isGrounded() ? -10.0f : vy - 2.0f * 9.81f * kStep;
        player.move((walk + glm::vec3(0, vy, 0)) * kStep, kStep);
        if (++frame % 10 == 0) {
            house.world.addImpulse(house.props[static_cast<std::size_t>(frame / 10) % house.props.size()], {0.4f, 1.0f, 0});
        }
        house.world.step(kStep);
        benchmark::DoNotOptimize(house.world.events().data());
        t += kStep;
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["static_boxes"] = static_cast<double>(house.staticCount);
    state.counters["props"] = static_cast<double>(house.props.size());
}
BENCHMARK(BM_HouseFixedStep)->Unit(benchmark::kMicrosecond)->Iterations(5000);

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

} // namespace
} // namespace dusk::bench

BENCHMARK_MAIN();
