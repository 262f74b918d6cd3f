#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

// A stand-in for the player controller while it does not exist yet: moves
// the player's root (tag "Player") through the house with the movement
// axes, along the view's heading, and up and down with "Jump" and
// "Crouch" (no gravity, no walls). Without a game manager to start the
// day it also lets the camera controller look and shows the HUD. It steps aside by itself
// once the scene has a real player controller.
class DevWalker : public dusk::Component {
    DUSK_COMPONENT(DevWalker)
public:
    static void describe(dusk::TypeBuilder<DevWalker>& t);

    // Puts the player's feet at `feet` and turns the view to `yaw` and
    // `pitch` degrees (for screenshots of a given spot).
    static void placeView(dusk::Runtime& runtime, const glm::vec3& feet, float yaw, float pitch);

    void start() override;
    void update() override;

    float speed = 2.2f;      // metres per second
    float runFactor = 2.0f;  // while "Run" is held
    float climbSpeed = 1.6f; // up / down

private:
    dusk::Ref<dusk::SceneObject> player_;
    int horizontal_ = -1, vertical_ = -1, run_ = -1, up_ = -1, down_ = -1;
};
