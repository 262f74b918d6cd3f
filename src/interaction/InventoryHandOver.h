#pragma once

namespace veldrift {

class InteractableInventoryItemScript;

// What the inventory hands an item to once it has taken it out of the bag:
// the interaction manager, on the same scene object, drops it into the
// world, puts it into the hand or consumes it.
class InventoryHandOver {
public:
    virtual void dropObjectFromInventory(InteractableInventoryItemScript* itemToDrop) = 0;
    virtual void holdObjectFromInventory(InteractableInventoryItemScript* itemToHold) = 0;
    virtual void consumeObjectFromInventory(InteractableInventoryItemScript* itemToConsume) = 0;

protected:
    ~InventoryHandOver() = default;
};

} // namespace veldrift
