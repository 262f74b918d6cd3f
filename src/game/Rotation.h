#pragma once

#include "platform/scene/ComponentRegistry.h"

// Turns its object every frame by a fixed number of degrees about each
// axis (per frame, not per second), in its own or in world space.
class Rotation : public dusk::Component {
    DUSK_COMPONENT(Rotation)
public:
    enum class Space { Self, World };

    static void describe(dusk::TypeBuilder<Rotation>& t);

    void start() override;
    void update() override;

    float xForceDirection = 0.0f;
    float yForceDirection = 0.0f;
    float zForceDirection = 0.0f;
    float speedMultiplier = 1.0f;
    bool worldPivote = false;
    Space spacePivot = Space::Self;
};
