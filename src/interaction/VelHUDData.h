#pragma once

#include <string>

#include "interaction/BaseInteraccion.h"

namespace veldrift {

// What the player holds and looks at, as the HUD draws it. The interaction
// manager owns the one live record and overwrites it in place every frame;
// the HUD keeps a pointer to it and only reads.
struct VelHUDData {
    using eInteractionType = BaseInteraccion::eInteractionType;

    bool examiningObject = false;
    bool zoomedIn = false;
    bool dockedRightNow = false;
    bool dockTransitionHappeningRightNow = false;
    std::string currentDockHint;
    std::string currentUndockHint;

    eInteractionType heldType = BaseInteraccion::NULL_TYPE;
    std::string heldObjectInteractionString;
    bool heldObjectinteractionsAllowedWhenHoldingObject = false;
    std::string heldObjectInventoryItemName;

    eInteractionType lookedAtType = BaseInteraccion::NULL_TYPE;
    std::string lookedAtInteractionString;
    bool lookedAtInventoryPickupPermitted = false;
    std::string lookedAtInventoryItemName;
    std::string lookedAtDockHint;
    bool lookedAtDockOccupied = false;
    bool lookedAtPickupInteractionsAllowedWhenHoldingObject = false;
    std::string lookedAtPickupPutbackString;
    bool lookedAtActivateAllowedWhenHoldingObject = false;
};

} // namespace veldrift
