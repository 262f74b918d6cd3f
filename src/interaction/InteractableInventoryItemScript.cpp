/*
 * Adds to a pickup what the bag needs: a default sound, a permission to take the item that can be
 * paused, and consumption through a separate InventoryConsumer component. awake() sets the type
 * and the permission, start() finds the consumer of a consumable item, and consumeInventoryItem()
 * hands the work to it. hasBeenConsumed is only read here; once it is set, update() destroys the
 * object if sounds are enabled.
 */
#include "interaction/InteractableInventoryItemScript.h"

#include "interaction/InventoryConsumer.h"
#include "platform/audio/KnownSound.h"
#include "platform/base/Log.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Runtime.h"

namespace veldrift {

namespace {
// The flag stays false while the routine waits kPickupPause, 1.5 seconds, and turns true when it
// resumes. CambiaPickup() may permit the pickup sooner; the routine then sets the same value
// again.
dusk::Routine pausePickup(InteractableInventoryItemScript& item) {
    dusk::Log::message("Cogem noe");
    co_await dusk::WaitSeconds{InteractableInventoryItemScript::kPickupPause};
    item.pickupPermitted = true;
}
} // namespace

void InteractableInventoryItemScript::describe(dusk::TypeBuilder<InteractableInventoryItemScript>& t) {
    using I = InteractableInventoryItemScript;
    describePickup(t);
    t.field("inventoryItemType", &I::inventoryItemType)
        .field("inventoryQuantity", &I::inventoryQuantity)
        .field("directoInventario", &I::directoInventario)
        .field("inventoryGetSound", &I::inventoryGetSound, dusk::knownSound)
        .field("canBeHeld", &I::canBeHeld)
        .field("canBeDropped", &I::canBeDropped)
        .field("canBeConsumed", &I::canBeConsumed)
        .field("itemName", &I::itemName)
        .field("stackable", &I::stackable)
        .field("itemPicture", &I::itemPicture)
        .field("itemDescription", &I::itemDescription)
        .operation("CambiaPickup", &I::CambiaPickup)
        .operation("restarPickup", &I::restarPickup);
}

// The base awake() sets interactionType to PICKUP, so it has to run before INVENTORY is assigned.
// In the other order the item would end up as a plain pickup.
void InteractableInventoryItemScript::awake() {
    InteractablePickupScript::awake();
    interactionType = INVENTORY;
    // Only an empty name gets the default, so a sound already chosen is kept, and a silent item
    // stays without one.
    if (inventoryGetSound.empty() && enableSounds) inventoryGetSound = kDefaultGetSound;
    pickupPermitted = true;
    if (rigidbody() == nullptr) {
        dusk::Log::error("OrvInteractableInventoryItemScript:: Object '" + object().name() +
                         "' has no Rigidbody; inventory items must have one.");
    }
}

void InteractableInventoryItemScript::start() {
    InteractablePickupScript::start();
    if (!canBeConsumed) return;
    myConsumer = dusk::Ref<InventoryConsumer>(getComponent<InventoryConsumer>());
    if (!myConsumer) {
        dusk::Log::error("OrvInteractableInventoryItemScript:: Object '" + object().name() +
                         "' has no OrvInventoryConsumer attached, but is marked as consumable! Consuming this item "
                         "will cause errors.");
    }
}

void InteractableInventoryItemScript::update() {
    InteractablePickupScript::update();
    if (enableSounds && hasBeenConsumed) runtime().destroy(&object());
}

// The hasBeenConsumed test keeps a used item from being consumed a second time before it is gone.
void InteractableInventoryItemScript::consumeInventoryItem() {
    if (canBeConsumed && !hasBeenConsumed && myConsumer) myConsumer->consumeItem();
}

void InteractableInventoryItemScript::CambiaPickup() {
    dusk::Log::message("Cogeme");
    pickupPermitted = true;
}

void InteractableInventoryItemScript::restarPickup() {
    pickupPermitted = false;
    startRoutine(pausePickup(*this));
}

} // namespace veldrift
