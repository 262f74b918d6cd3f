/*
 * Holds a snapshot of one bag entry for display. The flags, count and id are set at construction,
 * and setDetails() adds picture and description afterwards. The inventory manager builds these
 * records in getInventoryData(), so later changes in the bag do not reach a record already made.
 */
#pragma once

#include <string>

#include "platform/ui/Picture.h"

namespace veldrift {

// What an inventory screen lists for one bag entry.
class InventoryItemData {
public:
    InventoryItemData() = default;
    InventoryItemData(std::string itemName, bool stackable, int quantity, bool canBeHeld, bool canBeDropped,
                      bool canBeConsumed, int instanceID)
        : _itemName(std::move(itemName)), _stackable(stackable), _quantity(quantity), _canBeHeld(canBeHeld),
          _canBeDropped(canBeDropped), _canBeConsumed(canBeConsumed), _objectInstanceID(instanceID) {}

    // The picture and the note text, which the constructor leaves empty.
    void setDetails(dusk::ui::Picture image, std::string description) {
        _itemImage = image;
        _itemDescription = std::move(description);
    }

    const std::string& ItemName() const { return _itemName; }
    dusk::ui::Picture ItemImage() const { return _itemImage; }
    const std::string& ItemDescription() const { return _itemDescription; }
    bool Stackable() const { return _stackable; }
    // The count of the whole item type, not of this entry: two non-stackable items of one type
    // give two records that each report 2.
    int Quantity() const { return _quantity; }
    bool CanBeHeld() const { return _canBeHeld; }
    bool CanBeDropped() const { return _canBeDropped; }
    bool CanBeConsumed() const { return _canBeConsumed; }
    // The id that the inventory manager's drop, hold and consume calls expect; -1 in a default
    // record.
    int ObjectInstanceID() const { return _objectInstanceID; }

private:
    std::string _itemName;
    dusk::ui::Picture _itemImage = dusk::ui::Picture::None;
    std::string _itemDescription;
    bool _stackable = false;
    int _quantity = 1;
    bool _canBeHeld = false;
    bool _canBeDropped = false;
    bool _canBeConsumed = false;
    int _objectInstanceID = -1;
};

} // namespace veldrift
