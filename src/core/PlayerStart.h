#pragma once

#include "platform/scene/ComponentRegistry.h"

// Marks a spawn point of the player: the position and heading to put them at.
class PlayerStart : public dusk::Component {
    DUSK_COMPONENT(PlayerStart)
public:
    static void describe(dusk::TypeBuilder<PlayerStart>& t) { t.field("posInicial", &PlayerStart::posInicial); }

    dusk::Ref<dusk::Transform> posInicial;
};
