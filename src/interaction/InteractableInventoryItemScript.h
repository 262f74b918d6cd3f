#pragma once

#include <string>

#include "interaction/InteractablePickupScript.h"
#include "interaction/InventoryManagerScript.h"
#include "platform/ui/Picture.h"

namespace veldrift {

class InventoryConsumer;

// A pickup that can also go into the bag, with its item type and the
// actions an inventory screen may offer for it.
class InteractableInventoryItemScript : public InteractablePickupScript {
    DUSK_COMPONENT_OF(InteractableInventoryItemScript, InteractablePickupScript)
public:
    using eInventoryItems = InventoryManagerScript::eInventoryItems;
    static constexpr const char* kDefaultGetSound = "genericInventoryGet";
    static constexpr float kPickupPause = 1.5f;

    static void describe(dusk::TypeBuilder<InteractableInventoryItemScript>& t);

    void awake() override;
    void start() override;
    void update() override;

    bool interactionsAllowedWhenHoldingObject() const override { return true; }

    eInventoryItems getInventoryItemType() const { return inventoryItemType; }
    int getInventoryQuantity() const { return inventoryQuantity; }
    void consumeInventoryItem();
    // Scene-event helpers: allow taking the item again, or pause it for a moment.
    void CambiaPickup();
    void restarPickup();

    eInventoryItems InventoryItemType() const { return inventoryItemType; }
    int InventoryQuantity() const { return inventoryQuantity; }
    bool PickupPermitted() const { return pickupPermitted; }
    bool CanBeHeld() const { return canBeHeld; }
    bool CanBeDropped() const { return canBeDropped; }
    bool CanBeConsumed() const { return canBeConsumed; }
    const std::string& ItemName() const { return itemNameText_.of(runtime(), itemName); }
    bool Stackable() const { return stackable; }
    const std::string& ItemDescription() const {
        return itemDescription.empty() ? itemDescription : itemDescriptionText_.of(runtime(), itemDescription);
    }

    eInventoryItems inventoryItemType = InventoryManagerScript::Blocked;
    int inventoryQuantity = 1;
    bool directoInventario = false;
    std::string inventoryGetSound;
    bool pickupPermitted = true;
    bool canBeHeld = false;
    bool canBeDropped = false;
    bool canBeConsumed = false;
    std::string itemName = "New Inventory Item";
    bool stackable = false;
    dusk::ui::Picture itemPicture = dusk::ui::Picture::Bag; // what the bag screen shows for it
    std::string itemDescription;                            // term of the bag screen's note on it
    dusk::Ref<InventoryConsumer> myConsumer;
    bool hasBeenConsumed = false;

private:
    TranslatedTerm itemNameText_;
    TranslatedTerm itemDescriptionText_;
};

} // namespace veldrift
