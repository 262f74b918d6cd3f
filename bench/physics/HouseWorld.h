#pragma once

#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"

#include <memory>
#include <vector>

namespace dusk::bench {

// A house-sized static world: a 30 x 30 floor of tiles, ceiling panels, a
// 6 x 6 grid of rooms with door gaps, furniture in every room, and loose
// props on the floor. About 2,000 static boxes and 50 dynamic ones.
struct HouseWorld {
    HouseWorld();

    PhysicsWorld world;
    std::vector<ColliderId> props;
    std::size_t staticCount = 0;
    std::unique_ptr<CharacterMover> player;
};

} // namespace dusk::bench
