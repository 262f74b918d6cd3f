#pragma once

#include <string>

#include "platform/scene/ComponentRegistry.h"

// A patrol point: how long the creature stands here, and the pose it may
// play on arrival.
class WayPoint : public dusk::Component {
    DUSK_COMPONENT(WayPoint)
public:
    static void describe(dusk::TypeBuilder<WayPoint>& t);

    float waitTime = 0.0f;
    std::string animaPose;
    bool customAnima = false;
};
