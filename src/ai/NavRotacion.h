#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

// Authored data for a scripted move: the start and end points and the
// rotations to hold at each. It does nothing by itself; whoever plays the
// move reads it.
class NavRotacion : public dusk::Component {
    DUSK_COMPONENT(NavRotacion)
public:
    static void describe(dusk::TypeBuilder<NavRotacion>& t);

    float rotaEnd = 0.0f;
    float rotaStart = 0.0f;
    dusk::Ref<dusk::Transform> posEnd;
    dusk::Ref<dusk::Transform> posStart;
};
