/*
 * Links four child buttons to what may be done with an item. awake finds them by name and must run
 * before the other methods, which work on the references it fills.
 */
#include "ui/InventoryActionsPanel.h"

#include "platform/base/Log.h"
#include "ui/ChildParts.h"
#include "ui/VelMenuButton.h"

namespace veldrift {

void InventoryActionsPanel::awake() {
    holdButton = dusk::Ref<VelMenuButton>(onChild<VelMenuButton>(transform(), "HoldButton"));
    dropButton = dusk::Ref<VelMenuButton>(onChild<VelMenuButton>(transform(), "DropButton"));
    consumeButton = dusk::Ref<VelMenuButton>(onChild<VelMenuButton>(transform(), "ConsumeButton"));
    cancelButton = dusk::Ref<VelMenuButton>(onChild<VelMenuButton>(transform(), "CancelButton"));
    // A missing button is only reported; the methods below skip it.
    if (!holdButton || !dropButton || !consumeButton || !cancelButton) {
        dusk::Log::error("InventoryActionsPanel '" + object().name() +
                         "' is missing one of its HoldButton, DropButton, ConsumeButton or CancelButton children!");
    }
}

void InventoryActionsPanel::setButtonStates(bool canHold, bool canDrop, bool canConsume) {
    // Cancel is left out because it takes no permission.
    const std::pair<VelMenuButton*, bool> states[] = {
        {holdButton.get(), canHold}, {dropButton.get(), canDrop}, {consumeButton.get(), canConsume}};
    for (const auto& [button, allowed] : states) {
        if (button != nullptr) button->setButtonInteractionState(allowed);
    }
}

VelMenuButton* InventoryActionsPanel::getFirstPermittedActionButton() const {
    for (VelMenuButton* b : {holdButton.get(), dropButton.get(), consumeButton.get()}) {
        if (b != nullptr && b->interactable) return b;
    }
    // Cancel is returned without looking at its interactable flag, and the result is null if that
    // child is missing.
    return cancelButton.get();
}

} // namespace veldrift
