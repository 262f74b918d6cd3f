#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace veldrift {

// A hiding place (a wardrobe, under a bed): while the player sits in its
// dock the creature loses them, if it has not seen them first and the
// game is played above the lowest level. The dock's events call these.
class Escondite : public dusk::Component {
    DUSK_COMPONENT(Escondite)
public:
    static constexpr int kHiddenLayer = 0;
    static constexpr int kVisibleLayer = 10;

    static void describe(dusk::TypeBuilder<Escondite>& t);

    void EscondePlayer();
    void LiberaPlayer();
    // Gives the view back at the end of the hiding place's own camera move.
    void PuedeMirar();

private:
    void setPlayerHidden(bool hidden);
};

} // namespace veldrift
