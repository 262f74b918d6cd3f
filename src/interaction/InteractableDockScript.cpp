/*
 * Handles the dock's own part when the player goes in or gets out. awake() gathers the colliders
 * of this object once; dock() and unDock() then set the occupied flag, switch those colliders and
 * announce the start of the move with a sound and an event. The two finished events are not fired
 * from here: the code that moves the player has to call finishDocking() or finishUnDocking() when
 * the move ends.
 */
#include "interaction/InteractableDockScript.h"

#include "interaction/InteractionSound.h"
#include "platform/audio/KnownSound.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace veldrift {

void InteractableDockScript::describe(dusk::TypeBuilder<InteractableDockScript>& t) {
    using D = InteractableDockScript;
    describeBase(t);
    t.field("canInteractWithWhileHoldingObject", &D::canInteractWithWhileHoldingObject)
        .field("myDockTransform", &D::myDockTransform)
        .field("myFocusTransform", &D::myFocusTransform)
        .field("dockedViewLimits", &D::dockedViewLimits)
        .field("smoothDock", &D::smoothDock)
        .field("dockHintText", &D::dockHintText)
        .field("unDockHintText", &D::unDockHintText)
        .field("playDockSounds", &D::playDockSounds)
        .field("dockingSound", &D::dockingSound, dusk::knownSound)
        .field("unDockingSound", &D::unDockingSound, dusk::knownSound)
        .field("DockStartedEvent", &D::DockStartedEvent)
        .field("DockFinishedEvent", &D::DockFinishedEvent)
        .field("UnDockStartedEvent", &D::UnDockStartedEvent)
        .field("UnDockFinishedEvent", &D::UnDockFinishedEvent);
}

// A missing transform is only logged. The colliders are still gathered, so dock() and unDock() can
// switch them either way.
void InteractableDockScript::awake() {
    interactionType = DOCK;
    if (!myDockTransform || !myFocusTransform) {
        dusk::Log::error("OrvInteractableDockScript:: Object '" + object().name() +
                         "' does not have a dock transform or focus transform defined. Docking here will not work!");
    }
    // Emptied first, so that running awake() again cannot list a collider twice.
    myColliders.clear();
    for (const auto& component : object().components()) {
        if (auto* collider = dynamic_cast<dusk::Collider*>(component.get())) myColliders.emplace_back(collider);
    }
}

// The flag and the colliders change before the event is invoked, so a listener already finds
// isOccupied() true and the colliders off.
void InteractableDockScript::dock() {
    occupied = true;
    setCollidersEnabled(false);
    if (playDockSounds) playSoundAt(runtime(), dockingSound, transform().position());
    DockStartedEvent.invoke();
}

void InteractableDockScript::unDock() {
    occupied = false;
    setCollidersEnabled(true);
    if (playDockSounds) playSoundAt(runtime(), unDockingSound, transform().position());
    UnDockStartedEvent.invoke();
}

void InteractableDockScript::setCollidersEnabled(bool on) {
    for (const auto& collider : myColliders) {
        // The list dates from awake(), so each reference is tested before use.
        if (collider) collider->setEnabled(on);
    }
}

} // namespace veldrift
