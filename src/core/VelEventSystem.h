#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Singleton.h"

namespace veldrift {

// Marks the object that routes screen touches to the on-screen controls.
class VelEventSystem : public dusk::Component, public dusk::Singleton<VelEventSystem> {
    DUSK_COMPONENT(VelEventSystem)
public:
    static void describe(dusk::TypeBuilder<VelEventSystem>&) {}
    void awake() override { claimInstance(this); }
};

} // namespace veldrift
