#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace dusk {

// Marks the object whose pose is the listener's (the player's camera).
class AudioListener : public Component {
    DUSK_COMPONENT(AudioListener)
public:
    static void describe(TypeBuilder<AudioListener>&) {}

    void onEnable() override;
    void onDisable() override;
};

} // namespace dusk
