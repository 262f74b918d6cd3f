#pragma once

#include "HouseLayout.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"

#include <memory>
#include <vector>

namespace dusk::bench {

// The house layout as a bare physics world with the player's capsule.
struct HouseWorld {
    HouseWorld();

    PhysicsWorld world;
    std::vector<ColliderId> props;
    std::size_t staticCount = 0;
    std::unique_ptr<CharacterMover> player;
};

} // namespace dusk::bench
