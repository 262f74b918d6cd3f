#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace veldrift {

class VelMenuButton;

// The hold / drop / consume choice for the bag's selected item, with a
// cancel button, on the children "HoldButton", "DropButton",
// "ConsumeButton" and "CancelButton".
class InventoryActionsPanel : public dusk::Component {
    DUSK_COMPONENT(InventoryActionsPanel)
public:
    static void describe(dusk::TypeBuilder<InventoryActionsPanel>&) {}

    void awake() override;

    void setButtonStates(bool canHold, bool canDrop, bool canConsume);
    // The first of hold, drop and consume that may be used, else cancel.
    VelMenuButton* getFirstPermittedActionButton() const;

    dusk::Ref<VelMenuButton> holdButton;
    dusk::Ref<VelMenuButton> dropButton;
    dusk::Ref<VelMenuButton> consumeButton;
    dusk::Ref<VelMenuButton> cancelButton;
};

} // namespace veldrift
