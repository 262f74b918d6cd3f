// What the reticle, the label and the hints say for each pair of held and
// looked-at kinds, and the routing number that picks the hint widgets:
// `before` when the new routing already applies to this frame's hints,
// otherwise from the next frame on; no number keeps the current routing.
#include "interaction/BaseInteraccion.h"
#include "platform/base/Log.h"
#include "ui/DefaultHUD.h"

namespace veldrift {

namespace {
using I = BaseInteraccion;
constexpr int kSame = -1;
constexpr bool kBefore = true, kAfter = false;
} // namespace

DefaultHUD::Look DefaultHUD::lookWithEmptyHand(const VelHUDData& d) const {
    const std::string& text = d.lookedAtInteractionString;
    switch (d.lookedAtType) {
    case I::STATIC: return {true, text, "", "", kSame, kAfter};
    case I::PICKUP: return {true, text, "", TipCogerText, 0, kAfter};
    case I::ACTIVATE: return {true, text, "", TipActivarText, 3, kAfter};
    case I::INVENTORY:
        return {true, d.lookedAtInventoryItemName, "", d.lookedAtInventoryPickupPermitted ? TipCogerText : "", 0,
                kBefore};
    case I::DOCK: return {true, text, "", d.lookedAtDockHint, 4, kBefore};
    case I::DROP: return {true, text, "", TipActivarText, 1, kAfter};
    default: return {false, "", "", "", kSame, kAfter}; // nothing, or the put-back spot of an empty hand
    }
}

DefaultHUD::Look DefaultHUD::lookHoldingPickup(const VelHUDData& d) const {
    const std::string& text = d.lookedAtInteractionString;
    switch (d.lookedAtType) {
    case I::NULL_TYPE: return {false, "", "", TipTirarText, 1, kBefore};
    case I::PUT_BACK: return {true, d.lookedAtPickupPutbackString, "", TipDevolverText, 5, kBefore};
    case I::STATIC: return {true, text, "", TipTirarText, kSame, kAfter};
    case I::PICKUP: return {true, text, TipDosManosYaText, TipTirarText, 0, kAfter};
    case I::ACTIVATE:
        if (d.lookedAtActivateAllowedWhenHoldingObject) return {true, text, "", TipActivarText, 3, kBefore};
        return {true, text, activateTwoHandsHint, "", kSame, kAfter};
    case I::INVENTORY: return {true, text, TipDosManosYaText, TipTirarText, 0, kAfter};
    case I::DOCK: return {true, text, "", d.lookedAtDockHint, 4, kBefore};
    default: return {false, "", "", TipTirarText, kSame, kAfter};
    }
}

DefaultHUD::Look DefaultHUD::lookHoldingInventoryItem(const VelHUDData& d) const {
    const std::string& text = d.lookedAtInteractionString;
    switch (d.lookedAtType) {
    case I::NULL_TYPE: return {false, "", "", TipTirarText, 1, kBefore};
    case I::PUT_BACK:
        return {true, TipDevolverText + " " + d.lookedAtPickupPutbackString, "", TipTirarText, kSame, kAfter};
    case I::STATIC: return {true, text, "", TipTirarText, 1, kBefore};
    case I::PICKUP: return {true, text, TipDosManosYaText, TipTirarText, 0, kBefore};
    case I::ACTIVATE:
        if (d.lookedAtActivateAllowedWhenHoldingObject) return {true, text, "", TipActivarText, 3, kBefore};
        return {true, text, TipDosManosYaText, "", kSame, kAfter};
    case I::INVENTORY: return {true, d.lookedAtInventoryItemName, "", TipTirarText, 0, kAfter};
    case I::DOCK:
        dusk::Log::message("escondidos mirando item de inventario");
        return {true, text, "", d.lookedAtDockHint, 4, kBefore};
    default: return {false, "", "", TipTirarText, kSame, kAfter};
    }
}

} // namespace veldrift
