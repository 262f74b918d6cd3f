/*
 * Runs an activatable from setup to use: awake and start report contradictory settings and put a
 * toggle in its starting state. A use has two separate steps: checkRequirement only judges the
 * item requirement, while activate fires the events without testing it. The caller must therefore
 * check first and choose between activate and failToActivate. Toggles keep their state in
 * toggleOn, and single-use objects in eventHasFiredOnce.
 */
#include "interaction/VelInteraccionActivar.h"

#include "interaction/EnumName.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractionLayers.h"
#include "interaction/InteractionSound.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"

namespace veldrift {

void VelInteraccionActivar::awake() {
    interactionType = ACTIVATE;
    const std::string opening = "OrvInteractableActivateScript:: Object '" + object().name() +
                                "' is configured to require more than one '" + enumName(requiredItemType) +
                                "' but also that the '" + enumName(requiredItemType);
    // Only one object can be held, so needing several of an item clashes with needing it in the
    // hand. The settings are reported but left as they are.
    if (requiereObjetoInventario && requiredInventoryQuantity > 1) {
        if (requiredToBeInHand == IN_HAND) {
            dusk::Log::error(opening +
                             "'s are in player's hand. Player can only activate with one object in hand at a time. "
                             "This activation will not work correctly.");
        } else if (requiredToBeInHand == IN_HAND_OR_INVENTORY) {
            dusk::Log::warning(opening +
                               "'s are in either in player's hand or in inventory. Player can only activate with one "
                               "object in hand at a time. This activation will may work as expected.");
        }
    }
    if (toggleOnAtStart && toggleOffAtStart) {
        dusk::Log::warning("OrvInteractableActivateScript:: Object '" + object().name() +
                           "' has both Toggle On At Start and Toggle Off At Start set to true.");
    }
}

void VelInteraccionActivar::start() {
    BaseInteraccion::start();
    const bool hasDeactivation = !DeactivationEvent.calls().empty();
    if (eventFireType == ONCE || eventFireType == EVERYTIME) {
        if (hasDeactivation) {
            dusk::Log::warning("Object '" + object().name() + "' is of fire type '" + enumName(eventFireType) +
                               "', but has a DeactivationEvent specified. This event will not fire unless you use "
                               "TOGGLE type.");
        }
    } else if (eventFireType == TOGGLE) {
        if (!hasDeactivation) {
            dusk::Log::warning("Object '" + object().name() +
                               "' is of fire type 'TOGGLE', but has no DeactivationEvent specified. Consider using a "
                               "different type.");
        }
        // These fire the real events, so listeners run during start. With both flags set, the
        // activation event is followed by the deactivation event and the toggle ends off.
        if (toggleOnAtStart) doToggleOn();
        if (toggleOffAtStart) doToggleOff();
    }
    if (updateFrase) interactionString = translate(toggleOnInteractionString);
    moveToNamedLayer(object(), "Mecanismos");
}

bool VelInteraccionActivar::requirementApplies() const {
    // With requiereObjetoInventario off and toggleOffRequiresInventory on, switching on is free,
    // but switching off needs the item because toggleOn is then true.
    return requiereObjetoInventario || (eventFireType == TOGGLE && toggleOn && toggleOffRequiresInventory);
}

VelInteraccionActivar::RequirementCheck VelInteraccionActivar::checkRequirement(
    const InteractableInventoryItemScript* heldItem, const InventoryManagerScript* inventory) const {
    if (!requirementApplies()) return RequirementCheck::NotRequired;
    const bool inHand = heldItem != nullptr && heldItem->inventoryItemType == requiredItemType;
    // The bag must hold the full quantity: with 3 required, 2 fail and 3 pass. The hand test above
    // ignores the quantity, as one held item of the right type is enough.
    const bool inBag = inventory != nullptr && inventory->inventoryQuantity(requiredItemType) >= requiredInventoryQuantity;
    switch (requiredToBeInHand) {
    case IN_HAND: return inHand ? RequirementCheck::MetInHand : RequirementCheck::NotMet;
    case IN_INVENTORY: return inBag ? RequirementCheck::MetInInventory : RequirementCheck::NotMet;
    case IN_HAND_OR_INVENTORY:
        // The hand is tried first, so when both would serve, the result names the held item as the
        // one to use up.
        if (inHand) return RequirementCheck::MetInHand;
        return inBag ? RequirementCheck::MetInInventory : RequirementCheck::NotMet;
    }
    // Reached only if the mode holds a value outside the three cases; the use is then refused.
    return RequirementCheck::NotMet;
}

void VelInteraccionActivar::activate() {
    switch (eventFireType) {
    case ONCE:
        if (eventHasFiredOnce) return;
        // The latch is set before the event fires, so a listener that calls activate again cannot
        // fire it twice.
        eventHasFiredOnce = true;
        ActivationEvent.invoke();
        playAtObject(abreSound);
        return;
    case EVERYTIME:
        ActivationEvent.invoke();
        playAtObject(abreSound);
        return;
    case TOGGLE:
        // toggleOn is the state before this use, so an object that is on goes off. The sounds are
        // played here and not in the toggle helpers, which keeps the toggling done in start
        // silent.
        if (toggleOn) {
            doToggleOff();
            playAtObject(cierraSound);
        } else {
            doToggleOn();
            playAtObject(abreSound);
        }
        return;
    }
    dusk::Log::warning("alerta aviso '" + enumName(eventFireType) + "' not yet implementado!");
}

void VelInteraccionActivar::failToActivate() {
    // Neither toggleOn nor eventHasFiredOnce changes, so a refused use does not spend a single-use
    // object.
    if (updateFrase) interactionString = translate(failedInteractionString);
    ActivationFailureEvent.invoke();
    playAtObject(errorSound);
}

void VelInteraccionActivar::SonidoOK() { playAtObject(abreSound); }

// Unlike SonidoOK, this passes no position to the sound call.
void VelInteraccionActivar::SonidoNo() { playSound(runtime(), errorSound); }

void VelInteraccionActivar::doToggleOn() {
    // State and prompt change before the event, so listeners see the new state, and a prompt they
    // write is not overwritten here. The prompt is the one for the next use, switching off.
    toggleOn = true;
    if (updateFrase) interactionString = translate(toggleOffInteractionString);
    ActivationEvent.invoke();
}

void VelInteraccionActivar::doToggleOff() {
    toggleOn = false;
    if (updateFrase) interactionString = translate(toggleOnInteractionString);
    DeactivationEvent.invoke();
}

void VelInteraccionActivar::playAtObject(const std::string& sound) {
    playSoundAt(runtime(), sound, transform().position());
}

} // namespace veldrift
