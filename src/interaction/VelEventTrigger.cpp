/*
 * Turns box overlaps into events, gated by an armed flag and a tag. Entering first switches the
 * linked triggers, then fires the activation event, and may finally disarm this trigger. Leaving
 * passes the same gate but only fires the exit event.
 */
#include "interaction/VelEventTrigger.h"

#include "platform/physics/BoxCollider.h"
#include "platform/scene/SceneObject.h"

namespace veldrift {

void VelEventTrigger::describe(dusk::TypeBuilder<VelEventTrigger>& t) {
    using E = VelEventTrigger;
    t.field("targetTag", &E::targetTag)
        .field("armOnStart", &E::armOnStart)
        .field("triggersToArmOnActivation", &E::triggersToArmOnActivation)
        .field("triggersToDisarmOnActivation", &E::triggersToDisarmOnActivation)
        .field("ArmEvent", &E::ArmEvent)
        .field("DisarmEvent", &E::DisarmEvent)
        .field("ActivationEvent", &E::ActivationEvent)
        .field("ExitEvent", &E::ExitEvent)
        .field("disarmOnActivation", &E::disarmOnActivation)
        .operation("armTheTrigger", &E::armTheTrigger)
        .operation("disarmTheTrigger", &E::disarmTheTrigger)
        .operation("resetTrigger", &E::resetTrigger);
}

void VelEventTrigger::awake() {
    dusk::BoxCollider* box = getComponent<dusk::BoxCollider>();
    // An object without a box gets one here, and either way the box is made a trigger volume.
    if (box == nullptr) box = object().addComponent<dusk::BoxCollider>();
    box->isTrigger = true;
    box->refreshShape();
    myCollider = dusk::Ref<dusk::BoxCollider>(box);
}

void VelEventTrigger::start() {
    if (!armOnStart) return;
    armed = true;
    ArmEvent.invoke();
}

void VelEventTrigger::armTheTrigger() {
    armed = true;
    ArmEvent.invoke();
}

void VelEventTrigger::disarmTheTrigger() {
    armed = false;
    DisarmEvent.invoke();
}

bool VelEventTrigger::setsOff(const dusk::Collider& other) const {
    // Leaving needs the armed state too: with disarmOnActivation set, an entry disarms the
    // trigger, so the following exit fires nothing unless something has armed it again.
    return armed && other.object().compareTag(targetTag);
}

void VelEventTrigger::onTriggerEnter(dusk::Collider& other) {
    if (setsOff(other)) activateTrigger();
}

void VelEventTrigger::onTriggerExit(dusk::Collider& other) {
    if (setsOff(other)) exitTrigger();
}

void VelEventTrigger::activateTrigger() {
    // Linked triggers are switched before the activation event, so its listeners find them in
    // their new state. A trigger in both lists ends disarmed, because the disarming loop runs
    // second.
    for (const auto& trigger : triggersToArmOnActivation) {
        if (trigger) trigger->armTheTrigger();
    }
    for (const auto& trigger : triggersToDisarmOnActivation) {
        if (trigger) trigger->disarmTheTrigger();
    }
    ActivationEvent.invoke();
    tripped = true;
    // Disarming comes last, so it also overrides any arming done by the lists or listeners above.
    if (disarmOnActivation) disarmTheTrigger();
}

void VelEventTrigger::exitTrigger() {
    ExitEvent.invoke();
    tripped = true;
}

} // namespace veldrift
