#pragma once

#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk {
class SceneObject;
class Transform;
}

// Moves one key to any one of its candidate spots when the scene starts
// (position only: its rotation and parent stay).
class PosicionRandom : public dusk::Component {
    DUSK_COMPONENT(PosicionRandom)
public:
    static void describe(dusk::TypeBuilder<PosicionRandom>& t) {
        t.field("llave8", &PosicionRandom::llave8).field("posLlave8", &PosicionRandom::posLlave8);
    }

    void start() override;

    dusk::Ref<dusk::SceneObject> llave8;
    std::vector<dusk::Ref<dusk::Transform>> posLlave8;
};
