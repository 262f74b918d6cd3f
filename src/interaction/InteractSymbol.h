#pragma once

#include "interaction/VelInteraccionActivar.h"

namespace veldrift {

// An activatable with a count of the things it stands for; scene events
// call NecesitoCosas() when it still needs them.
class InteractSymbol : public VelInteraccionActivar {
    DUSK_COMPONENT_OF(InteractSymbol, VelInteraccionActivar)
public:
    static void describe(dusk::TypeBuilder<InteractSymbol>& t);

    void NecesitoCosas();

    int Cuantos = 0;
};

} // namespace veldrift
