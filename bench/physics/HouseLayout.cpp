#include "HouseLayout.h"

#include <random>

namespace dusk::bench {

namespace {

constexpr float kSize = 30.0f;
constexpr float kRoom = 5.0f;
constexpr float kWallHeight = 2.5f;

} // namespace

HouseLayout::HouseLayout() {
    auto box = [this](const glm::vec3& center, const glm::vec3& size) { statics.push_back({center, size}); };
    for (int x = 0; x < 30; ++x) {
        for (int z = 0; z < 30; ++z) box({x + 0.5f, -0.1f, z + 0.5f}, {1, 0.2f, 1});
    }
    for (int x = 0; x < 15; ++x) {
        for (int z = 0; z < 15; ++z) box({2 * x + 1.0f, kWallHeight + 0.1f, 2 * z + 1.0f}, {2, 0.2f, 2});
    }
    // Walls in one-unit segments along the room grid; the middle segment of
    // every inner wall is left open as a door.
    for (int line = 0; line <= 6; ++line) {
        const float at = line * kRoom;
        for (int s = 0; s < 30; ++s) {
            const bool door = line > 0 && line < 6 && s % 5 == 2;
            if (door) continue;
            box({at, kWallHeight * 0.5f, s + 0.5f}, {0.1f, kWallHeight, 1});
            box({s + 0.5f, kWallHeight * 0.5f, at}, {1, kWallHeight, 0.1f});
        }
    }
    // Furniture: a table with four legs, a cupboard, a shelf stack and a bed per room.
    for (int rx = 0; rx < 6; ++rx) {
        for (int rz = 0; rz < 6; ++rz) {
            const glm::vec3 o{rx * kRoom, 0, rz * kRoom};
            box(o + glm::vec3(2.5f, 0.75f, 2.5f), {1.2f, 0.05f, 0.8f});
            for (float lx : {-0.55f, 0.55f}) {
                for (float lz : {-0.35f, 0.35f}) box(o + glm::vec3(2.5f + lx, 0.37f, 2.5f + lz), {0.05f, 0.74f, 0.05f});
            }
            box(o + glm::vec3(0.4f, 1.0f, 4.3f), {0.6f, 2.0f, 1.0f});
            for (int shelf = 0; shelf < 5; ++shelf) box(o + glm::vec3(4.6f, 0.2f + 0.4f * shelf, 0.8f), {0.6f, 0.04f, 1.2f});
            box(o + glm::vec3(1.2f, 0.25f, 1.0f), {1.0f, 0.5f, 1.9f});
        }
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<float> along(0.6f, kSize - 0.6f);
    for (int i = 0; i < 50; ++i) {
        props.push_back({along(random), 0.4f + 0.1f * static_cast<float>(i % 5), along(random)});
    }
}

} // namespace dusk::bench
