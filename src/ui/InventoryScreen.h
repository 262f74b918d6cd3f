#pragma once

#include <vector>

#include "interaction/InventoryItemData.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"

namespace dusk::ui {
class Text;
}

namespace veldrift {

class InventoryActionsPanel;
class InventoryItemInfoPanel;
class InventoryItemSlot;

// The bag page of the pause menu: one slot per bag entry (in the bag's
// order, with its count), the details of the lit slot and the actions its
// item allows. Pointer, touch, keyboard and pad: light a slot to read it,
// click it to go to its first allowed action, then hold, drop or consume.
class InventoryScreen : public dusk::Component {
    DUSK_COMPONENT(InventoryScreen)
public:
    static void describe(dusk::TypeBuilder<InventoryScreen>& t);

    void awake() override;
    void update() override;

    // Reads the bag again and fills the slots.
    void refresh();
    // Keyboard and pad start on the first slot (on cancel when the bag is empty).
    void selectFirst();

    // Bound to the slots and the action buttons.
    void chooseAction();
    void holdSelected();
    void dropSelected();
    void consumeSelected();
    void cancelAction();

    const std::vector<InventoryItemData>& listed() const { return data_; }
    int currentIndex() const { return current_; }

    dusk::Ref<InventoryActionsPanel> actions;
    dusk::Ref<InventoryItemInfoPanel> info;
    dusk::Ref<dusk::ui::Text> emptyText;

private:
    void showDetails(int index);
    void select(dusk::ui::Selectable* control) const;
    InventoryItemSlot* slotOf(int index) const;
    const InventoryItemData* currentItem() const;

    std::vector<dusk::Ref<InventoryItemSlot>> slots_;
    std::vector<InventoryItemData> data_;
    int current_ = -1;
};

} // namespace veldrift
