#pragma once

#include "HouseLayout.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"

#include <vector>

namespace dusk::bench {

// The house layout as scene objects with collider components, run by the
// physics system inside the runtime's frame.
struct HouseScene {
    HouseScene();

    ComponentRegistry registry;
    Runtime runtime{registry};
    PhysicsSystem physics{runtime};
    std::vector<Rigidbody*> props;
    CharacterController* player = nullptr;
};

} // namespace dusk::bench
