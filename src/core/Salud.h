#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Routine.h"

namespace veldrift {

// The player's life: one catch by the creature is a death. Once the kill
// has played, the short death sequence hands the death to the game manager
// (the next day, the continue offer or the end) and gives the player back
// the crouch and a clean kitchen flag for the next day.
class Salud : public dusk::Component {
    DUSK_COMPONENT(Salud)
public:
    static constexpr float kBeforeDeath = 0.4f;
    static constexpr float kAfterDeath = 1.0f;

    static void describe(dusk::TypeBuilder<Salud>& t);

    // Starts the death sequence unless it is already running.
    void MueroRestart();

    bool muriendo = false;

private:
    dusk::Routine Muriendo();
};

} // namespace veldrift
