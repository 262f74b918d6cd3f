#pragma once

#include <array>
#include <map>
#include <string>

#include "interaction/InventoryManagerScript.h"

namespace veldrift {

// Names shared by the inventory's resources: the folders of item and pickup
// assets, the characters that end a pickup's name stem, and the asset name
// of each item type.
class ObjectTypeLookup {
public:
    static constexpr const char* InventoryResourcePath = "InventoryItems/";
    static constexpr const char* PickupResourcePath = "Pickups/";
    static constexpr std::array<char, 2> PickupNameDelimiter{' ', '('};

    ObjectTypeLookup();

    const std::map<InventoryManagerScript::eInventoryItems, std::string>& InventoryItemsLookup() const {
        return inventoryItemsLookup;
    }

    std::map<InventoryManagerScript::eInventoryItems, std::string> inventoryItemsLookup;
};

} // namespace veldrift
