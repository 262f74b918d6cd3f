#pragma once

#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk {
class Rigidbody;
}

// Boards nailed over a window: kinematic until they are knocked loose.
class DropVentanas : public dusk::Component {
    DUSK_COMPONENT(DropVentanas)
public:
    static void describe(dusk::TypeBuilder<DropVentanas>& t);

    // Every board falls.
    void Rompelas();

    std::vector<dusk::Ref<dusk::Rigidbody>> maderas;
};
