#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace dusk::bench {

// The boxes of a house-sized world: a 30 x 30 floor of tiles, ceiling
// panels, a 6 x 6 grid of rooms with door gaps, furniture in every room
// (about 2,000 static boxes), 50 loose props and where the player starts.
struct HouseLayout {
    struct Box {
        glm::vec3 center;
        glm::vec3 size;
    };
    static constexpr int kWallLayer = 14;
    static constexpr int kPropLayer = 8;
    static constexpr int kPlayerLayer = 10;
    static constexpr float kPropSize = 0.3f;
    static constexpr float kPropMass = 0.5f;
    static constexpr float kPlayerHeight = 1.8f;

    HouseLayout();

    std::vector<Box> statics;
    std::vector<glm::vec3> props;
    glm::vec3 playerStart{2.5f, 1.02f, 4.0f};
};

} // namespace dusk::bench
