#pragma once

#include <string>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GenericEvent.h"
#include "platform/scene/Ref.h"

namespace dusk {
class BoxCollider;
}

namespace veldrift {

// An invisible box that fires its events when an object with the target
// tag enters or leaves it while armed, and arms or disarms other triggers
// when it fires.
class VelEventTrigger : public dusk::Component {
    DUSK_COMPONENT(VelEventTrigger)
public:
    static void describe(dusk::TypeBuilder<VelEventTrigger>& t);

    void awake() override;
    void start() override;
    void onTriggerEnter(dusk::Collider& other) override;
    void onTriggerExit(dusk::Collider& other) override;

    void armTheTrigger();
    void disarmTheTrigger();
    void resetTrigger() { tripped = false; }

    std::string targetTag = "Player";
    bool armOnStart = false;
    std::vector<dusk::Ref<VelEventTrigger>> triggersToArmOnActivation;
    std::vector<dusk::Ref<VelEventTrigger>> triggersToDisarmOnActivation;
    dusk::GenericEvent ArmEvent;
    dusk::GenericEvent DisarmEvent;
    dusk::GenericEvent ActivationEvent;
    dusk::GenericEvent ExitEvent;
    bool disarmOnActivation = true;
    dusk::Ref<dusk::BoxCollider> myCollider;
    bool armed = false;
    bool tripped = false;

private:
    void activateTrigger();
    void exitTrigger();
    bool setsOff(const dusk::Collider& other) const;
};

} // namespace veldrift
