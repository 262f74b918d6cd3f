/*
 * Keeps the bag as two structures that must change together: the list of item references and a
 * count per type. Adding and destroying update both; dropping, holding and consuming share one
 * path that checks for a receiver, takes the item out by instance id and hands it over. A stack of
 * three is one entry with a count of 3, and its object leaves the list only with the last unit.
 * awake() empties the bag, so contents must be set after it.
 */
#include "interaction/InventoryManagerScript.h"

#include <algorithm>

#include "interaction/EnumName.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InventoryHandOver.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"

namespace veldrift {

namespace {
const char* operationName(int kind) {
    // Indexed by HandOverKind without a range check, so the order must stay drop, hold, consume.
    static constexpr const char* names[] = {"dropItemFromInventory", "holdItemFromInventory",
                                            "consumeItemFromInventory"};
    return names[kind];
}
} // namespace

void InventoryManagerScript::awake() {
    if (!claimInstance(this, "OrvInventoryManagerScript:: Duplicate instance of OrvInventoryManagerScript, "
                             "deleting second one.")) {
        return;
    }
    inventoryItems.clear();
    inventoryQuantities.fill(0);
    notes.clear();
}

int& InventoryManagerScript::countOf(eInventoryItems type) {
    // Out-of-range types (a bad number in a scene) share the Blocked slot
    // rather than writing past the array.
    const int index = type >= 0 && type < kItemTypeCount ? static_cast<int>(type) : 0;
    return inventoryQuantities[static_cast<size_t>(index)];
}

int InventoryManagerScript::inventoryQuantity(eInventoryItems itemToCheck) const {
    // Unlike in countOf(), a bad type reads as 0 here and not as the Blocked count.
    if (itemToCheck < 0 || itemToCheck >= kItemTypeCount) return 0;
    return inventoryQuantities[static_cast<size_t>(itemToCheck)];
}

bool InventoryManagerScript::addInventoryItem(InteractableInventoryItemScript* item) {
    if (item == nullptr) return false;
    int& count = countOf(item->inventoryItemType);
    // Decided before the count goes up. For a further item of a stackable type only the count
    // rises and the object itself is not kept, so the caller has to deal with it: two such items
    // give one entry and a count of 2.
    const bool ownEntry = !item->stackable || count == 0;
    if (ownEntry) inventoryItems.emplace_back(item);
    ++count;
    return ownEntry;
}

void InventoryManagerScript::destroyInventoryItemsOfType(eInventoryItems itemType, int quantity) {
    int& count = countOf(itemType);
    if (count < quantity) {
        dusk::Log::error("OrvInventoryManagerScript.destroyInventoryItemsOfType() asked to destroy " +
                         std::to_string(quantity) + " items of type '" + enumName(itemType) + "', but there are only " +
                         std::to_string(count) + " items. Doing nothing.");
        return;
    }
    // Each pass removes one unit. Destroying 2 of a stack of 3 takes the count to 2 and then 1 and
    // keeps the object; destroying all 3 meets a count of 1 on the last pass and removes it.
    for (int pass = 0; pass < quantity; ++pass) {
        auto it = std::find_if(inventoryItems.begin(), inventoryItems.end(), [itemType](const auto& entry) {
            return entry && entry->inventoryItemType == itemType;
        });
        if (it == inventoryItems.end()) continue;
        // Fetched first, because erase() invalidates the iterator.
        InteractableInventoryItemScript* item = it->get();
        if (!item->stackable || count == 1) {
            inventoryItems.erase(it);
            runtime().destroy(&item->object());
        }
        --count;
    }
}

InteractableInventoryItemScript* InventoryManagerScript::removeInventoryItem(int instanceIDToRemove) {
    auto it = std::find_if(inventoryItems.begin(), inventoryItems.end(), [instanceIDToRemove](const auto& entry) {
        return entry && entry->object().instanceId() == instanceIDToRemove;
    });
    if (it == inventoryItems.end()) return nullptr;
    InteractableInventoryItemScript* item = it->get();
    int& count = countOf(item->inventoryItemType);
    if (item->stackable && count != 1) {
        // One unit of a stack would leave as a copy of the stack's object;
        // live objects cannot be copied yet, so the stack stays whole.
        dusk::Log::error("OrvInventoryManagerScript:: cannot take one '" + enumName(item->inventoryItemType) +
                         "' out of a stack of " + std::to_string(count) + "; the stack stays in the inventory.");
        return nullptr;
    }
    // Only the bag lets go of the item: its object stays alive and is passed on to the caller.
    inventoryItems.erase(it);
    --count;
    return item;
}

int InventoryManagerScript::takeOutAndHandOver(int instanceID, HandOverKind kind) {
    const char* name = operationName(static_cast<int>(kind));
    // Checked before anything leaves the bag, so an item is never left nowhere.
    InventoryHandOver* receiver = object().getComponent<InventoryHandOver>();
    if (receiver == nullptr) {
        dusk::Log::error(std::string("OrvInventoryManagerScript.") + name +
                         "() has no interaction manager to hand the item to. Doing nothing.");
        return -1;
    }
    InteractableInventoryItemScript* item = removeInventoryItem(instanceID);
    // Null covers an unknown id as well as a stack that removeInventoryItem() left whole; both end
    // in -1.
    if (item == nullptr) {
        dusk::Log::error(std::string("OrvInventoryManagerScript.") + name +
                         "() could not find inventory item with instanceID '" + std::to_string(instanceID) + "'");
        return -1;
    }
    // Read before the hand-over, so the result does not depend on what the receiver does with the
    // item.
    const int remaining = inventoryQuantity(item->inventoryItemType);
    switch (kind) {
    case HandOverKind::Drop: receiver->dropObjectFromInventory(item); break;
    case HandOverKind::Hold: receiver->holdObjectFromInventory(item); break;
    case HandOverKind::Consume: receiver->consumeObjectFromInventory(item); break;
    }
    return remaining;
}

int InventoryManagerScript::dropItemFromInventory(int instanceIDToDrop) {
    return takeOutAndHandOver(instanceIDToDrop, HandOverKind::Drop);
}
int InventoryManagerScript::holdItemFromInventory(int instanceIDToHold) {
    return takeOutAndHandOver(instanceIDToHold, HandOverKind::Hold);
}
int InventoryManagerScript::consumeItemFromInventory(int instanceIDToConsume) {
    return takeOutAndHandOver(instanceIDToConsume, HandOverKind::Consume);
}

void InventoryManagerScript::sortInventory() {
    std::stable_sort(inventoryItems.begin(), inventoryItems.end(), [](const auto& a, const auto& b) {
        // A dead reference sorts as 20, past the highest type 19, and so ends up last. The stable
        // sort keeps items of one type in the order they already had.
        const int ta = a ? a->inventoryItemType : kItemTypeCount;
        const int tb = b ? b->inventoryItemType : kItemTypeCount;
        return ta < tb;
    });
}

std::vector<InventoryItemData> InventoryManagerScript::getInventoryData() {
    // Reorders the stored list itself, so getInventoryItems() shows the new order too.
    sortInventory();
    std::vector<InventoryItemData> data;
    data.reserve(inventoryItems.size());
    for (const auto& entry : inventoryItems) {
        const InteractableInventoryItemScript* item = entry.get();
        if (item == nullptr) continue;
        data.emplace_back(item->ItemName(), item->stackable, inventoryQuantity(item->inventoryItemType),
                          item->canBeHeld, item->canBeDropped, item->canBeConsumed, item->object().instanceId());
        data.back().setDetails(item->itemPicture, item->ItemDescription());
    }
    return data;
}

void InventoryManagerScript::clearInventoryItems() {
    // The objects are destroyed while the list still reaches them. The notes are kept.
    for (const auto& entry : inventoryItems) {
        if (entry) runtime().destroy(&entry->object());
    }
    inventoryItems.clear();
    inventoryQuantities.fill(0);
}

} // namespace veldrift
