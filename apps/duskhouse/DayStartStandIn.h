#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/ComponentRegistry.h"

// Until the game manager exists, nothing starts the day: this hands play
// over when the scene starts, as the day's start will (the camera looks,
// the HUD shows, the opening cutscene ends and the player can move, the
// creature wakes at home). It
// steps aside when the scene has a game manager.
class DayStartStandIn : public dusk::Component {
    DUSK_COMPONENT(DayStartStandIn)
public:
    static void describe(dusk::TypeBuilder<DayStartStandIn>&) {}

    // Puts the player's feet at `feet` and turns the view to `yaw` and
    // `pitch` degrees (for screenshots of a given spot).
    static void placeView(dusk::Runtime& runtime, const glm::vec3& feet, float yaw, float pitch);

    void start() override;
};
