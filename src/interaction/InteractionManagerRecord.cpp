// The interaction manager's HUD record: what is held and looked at,
// rewritten in place at the end of every frame.

#include "interaction/DejarObjeto.h"
#include "interaction/EnumName.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InteractionManagerScript.h"
#include "interaction/VelInteraccionActivar.h"

namespace veldrift {

// Writes only myHUDData, which GetHUDData hands out by reference. update calls this whatever the
// interaction state, so the record stays current with the menu open or play suspended;
// checkDockMovement and unhideAllUI call it too.
void InteractionManagerScript::refreshHUDData() {
    VelHUDData& d = myHUDData;
    d.examiningObject = examiningObject;
    d.zoomedIn = cameraZoomedIn;
    // An object without the dock component counts as no dock, and the hints are cleared.
    // checkDockMovement keeps currentDock until an undocking has finished, so the record can show
    // docked and in transition together.
    const auto* dock = currentDock ? currentDock->getComponent<InteractableDockScript>() : nullptr;
    d.dockedRightNow = dock != nullptr;
    if (dock != nullptr) {
        d.currentDockHint = dock->DockHintText();
        d.currentUndockHint = dock->UnDockHintText();
    } else {
        d.currentDockHint.clear();
        d.currentUndockHint.clear();
    }
    d.dockTransitionHappeningRightNow = dockingInProgress;
    d.heldType = getHeldObjectType();
    // lookedAtType answers PUT_BACK as soon as a put-back spot is chosen, while the looked-at
    // block further down reads lookedAt and knows nothing of the spot.
    d.lookedAtType = lookedAtType();

    if (const BaseInteraccion* h = held()) {
        d.heldObjectInteractionString = h->interactionString;
        d.heldObjectinteractionsAllowedWhenHoldingObject = h->interactionsAllowedWhenHoldingObject();
        const auto* item = dynamic_cast<const InteractableInventoryItemScript*>(h);
        if (item != nullptr) d.heldObjectInventoryItemName = item->ItemName();
    } else {
        d.heldObjectInteractionString.clear();
        d.heldObjectinteractionsAllowedWhenHoldingObject = false;
        d.heldObjectInventoryItemName.clear();
    }

    if (const BaseInteraccion* l = lookedAt()) {
        d.lookedAtInteractionString = l->interactionString;
        // The casts are separate tests, not a chain, so an object whose class passes two of them
        // fills both groups of fields.
        if (const auto* item = dynamic_cast<const InteractableInventoryItemScript*>(l)) {
            d.lookedAtInventoryPickupPermitted = item->pickupPermitted;
            d.lookedAtInventoryItemName = item->ItemName();
        }
        if (const auto* dockLooked = dynamic_cast<const InteractableDockScript*>(l)) {
            d.lookedAtDockHint = dockLooked->DockHintText();
            d.lookedAtDockOccupied = dockLooked->occupied;
        }
        if (dynamic_cast<const InteractablePickupScript*>(l) != nullptr) {
            d.lookedAtPickupInteractionsAllowedWhenHoldingObject = l->interactionsAllowedWhenHoldingObject();
        }
        if (dynamic_cast<const VelInteraccionActivar*>(l) != nullptr) {
            d.lookedAtActivateAllowedWhenHoldingObject = l->interactionsAllowedWhenHoldingObject();
        }
    } else {
        d.lookedAtInventoryPickupPermitted = false;
        d.lookedAtDockOccupied = false;
        d.lookedAtPickupInteractionsAllowedWhenHoldingObject = false;
        d.lookedAtInteractionString.clear();
        d.lookedAtInventoryItemName.clear();
        d.lookedAtDockHint.clear();
    }

    const auto* heldPickup = currentHeldObject ? currentHeldObject->getComponent<InteractablePickupScript>() : nullptr;
    // Needs both a chosen spot and a held pickup. A held inventory item gives its item name,
    // another pickup its own PutBackString.
    if (currentPutbackObject && heldPickup != nullptr) {
        const auto* item = dynamic_cast<const InteractableInventoryItemScript*>(heldPickup);
        d.lookedAtPickupPutbackString = item != nullptr ? item->ItemName() : heldPickup->PutBackString();
    } else {
        d.lookedAtPickupPutbackString.clear();
    }
}

// Brings highlights and record up to date at once, without waiting for the next update.
void InteractionManagerScript::unhideAllUI() {
    updateObjectHighlights();
    refreshHUDData();
}

// Reads the target's own type rather than lookedAtType, so a chosen put-back spot does not mask
// it. The fourth entry is constant, even when no spot is chosen and the third is empty. With
// nothing targeted or held, the names are empty and the types read as NULL_TYPE's name.
std::array<std::string, 6> InteractionManagerScript::FetchCurrentInteractionDebugData() const {
    const BaseInteraccion* l = lookedAt();
    const BaseInteraccion* h = held();
    return {l != nullptr ? l->object().name() : std::string(),
            enumName(l != nullptr ? l->getInteractionType() : BaseInteraccion::NULL_TYPE),
            currentPutbackObject ? currentPutbackObject->name() : std::string(),
            "PUT_BACK",
            h != nullptr ? h->object().name() : std::string(),
            enumName(h != nullptr ? h->getInteractionType() : BaseInteraccion::NULL_TYPE)};
}

} // namespace veldrift
