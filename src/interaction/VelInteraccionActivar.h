#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "interaction/BaseInteraccion.h"
#include "interaction/EventModes.h"
#include "interaction/InventoryManagerScript.h"
#include "platform/audio/KnownSound.h"
#include "platform/scene/GenericEvent.h"

namespace veldrift {

class InteractableInventoryItemScript;

// An activatable object (a lock, a handle, a mechanism). Using it fires its
// activation event once, every time, or alternately on and off; it may
// need an inventory item in the hand or in the bag.
class VelInteraccionActivar : public BaseInteraccion {
    DUSK_COMPONENT_OF(VelInteraccionActivar, BaseInteraccion)
public:
    enum eInventoryRequirementMode : std::int32_t { IN_HAND = 0, IN_INVENTORY = 1, IN_HAND_OR_INVENTORY = 2 };
    using eInventoryItems = InventoryManagerScript::eInventoryItems;

    // What the item requirement says about one use.
    enum class RequirementCheck {
        NotRequired,       // no item is needed for this use
        MetInHand,         // the held item serves; with removeOnUse it is used up
        MetInInventory,    // the bag holds enough; with removeOnUse they are used up
        NotMet,            // the use is refused
    };

    static void describe(dusk::TypeBuilder<VelInteraccionActivar>& t) { describeActivatable(t); }
    template <class T>
    static void describeActivatable(dusk::TypeBuilder<T>& t);

    void awake() override;
    void start() override;

    bool interactionsAllowedWhenHoldingObject() const override { return canInteractWithWhileHoldingObject; }

    // Whether this use needs an item: always when one is required, and for
    // switching a toggle off when that needs the item too.
    bool requirementApplies() const;
    // Tests the requirement against the held item (null when the hand is
    // empty or holds a plain pickup) and the bag. Spends nothing.
    RequirementCheck checkRequirement(const InteractableInventoryItemScript* heldItem,
                                      const InventoryManagerScript* inventory) const;

    virtual void activate();
    void failToActivate();

    void RequiereItem(bool requiere) { requiereObjetoInventario = requiere; }
    void CambiaRequiere() { toggleOffRequiresInventory = false; }
    void SonidoOK();
    void SonidoNo();

    bool RequireInventoryItem() const { return requiereObjetoInventario; }
    eInventoryItems RequiredItemType() const { return requiredItemType; }
    int RequiredInventoryQuantity() const { return requiredInventoryQuantity; }
    eInventoryRequirementMode RequiredToBeInHand() const { return requiredToBeInHand; }
    bool RemoveOnUse() const { return removeOnUse; }
    eEventFireType EventFireType() const { return eventFireType; }
    bool ToggleOffRequiresInventory() const { return toggleOffRequiresInventory; }
    bool IsToggledOn() const { return toggleOn; }

    bool canInteractWithWhileHoldingObject = true;
    bool requiereObjetoInventario = false;
    eInventoryItems requiredItemType = InventoryManagerScript::Blocked;
    int requiredInventoryQuantity = 1;
    eInventoryRequirementMode requiredToBeInHand = IN_HAND_OR_INVENTORY;
    bool removeOnUse = false;
    std::string abreSound;
    std::string errorSound;
    std::string cierraSound;
    eEventFireType eventFireType = ONCE;
    dusk::GenericEvent ActivationEvent;
    dusk::GenericEvent ActivationFailureEvent;
    dusk::GenericEvent DeactivationEvent;
    bool toggleOffRequiresInventory = false;
    std::string toggleOnInteractionString;
    std::string toggleOffInteractionString;
    std::string failedInteractionString;
    bool toggleOnAtStart = false;
    bool toggleOffAtStart = false;
    bool toggleOn = false;
    bool eventHasFiredOnce = false;

private:
    void doToggleOn();
    void doToggleOff();
    void playAtObject(const std::string& sound);
};

template <class T>
void VelInteraccionActivar::describeActivatable(dusk::TypeBuilder<T>& t) {
    using A = VelInteraccionActivar;
    describeBase(t);
    t.field("canInteractWithWhileHoldingObject", &A::canInteractWithWhileHoldingObject)
        .field("requiereObjetoInventario", &A::requiereObjetoInventario)
        .field("requiredItemType", &A::requiredItemType)
        .field("requiredInventoryQuantity", &A::requiredInventoryQuantity)
        .field("requiredToBeInHand", &A::requiredToBeInHand)
        .field("removeOnUse", &A::removeOnUse)
        .field("abreSound", &A::abreSound, dusk::knownSound)
        .field("errorSound", &A::errorSound, dusk::knownSound)
        .field("cierraSound", &A::cierraSound, dusk::knownSound)
        .field("eventFireType", &A::eventFireType)
        .field("ActivationEvent", &A::ActivationEvent)
        .field("ActivationFailureEvent", &A::ActivationFailureEvent)
        .field("DeactivationEvent", &A::DeactivationEvent)
        .field("toggleOffRequiresInventory", &A::toggleOffRequiresInventory)
        .field("toggleOnInteractionString", &A::toggleOnInteractionString)
        .field("toggleOffInteractionString", &A::toggleOffInteractionString)
        .field("failedInteractionString", &A::failedInteractionString)
        .field("toggleOnAtStart", &A::toggleOnAtStart)
        .field("toggleOffAtStart", &A::toggleOffAtStart)
        .operation("RequiereItem", &A::RequiereItem)
        .operation("CambiaRequiere", &A::CambiaRequiere)
        .operation("SonidoOK", &A::SonidoOK)
        .operation("SonidoNo", &A::SonidoNo);
}

} // namespace veldrift

template <>
struct dusk::EnumTraits<veldrift::VelInteraccionActivar::eInventoryRequirementMode> {
    static constexpr std::array<std::string_view, 3> names{"IN_HAND", "IN_INVENTORY", "IN_HAND_OR_INVENTORY"};
};
