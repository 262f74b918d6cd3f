/*
 * Keeps the slots, the details panel and the action buttons in step with the bag. refresh() copies
 * the bag's entries into data_, where an entry's index is also the index of its slot, and ends in
 * showDetails(), the one place that writes current_. update() calls showDetails() again when a
 * slot with another index is lit. Dropping and consuming act on currentItem(), then refresh and
 * select the first slot again; holding closes the menu instead. awake() has to collect the slots
 * before refresh() can fill them.
 */
#include "ui/InventoryScreen.h"

#include <algorithm>

#include "interaction/InteractionManagerScript.h"
#include "interaction/InventoryManagerScript.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"
#include "ui/InventoryActionsPanel.h"
#include "ui/InventoryItemInfoPanel.h"
#include "ui/InventoryItemSlot.h"
#include "ui/VelMenuButton.h"

namespace veldrift {

void InventoryScreen::describe(dusk::TypeBuilder<InventoryScreen>& t) {
    t.field("actions", &InventoryScreen::actions)
        .field("info", &InventoryScreen::info)
        .field("emptyText", &InventoryScreen::emptyText)
        .operation("chooseAction", &InventoryScreen::chooseAction)
        .operation("holdSelected", &InventoryScreen::holdSelected)
        .operation("dropSelected", &InventoryScreen::dropSelected)
        .operation("consumeSelected", &InventoryScreen::consumeSelected)
        .operation("cancelAction", &InventoryScreen::cancelAction);
}

// The slots are the InventoryItemSlots on the children of "Slots", in order.
void InventoryScreen::awake() {
    const dusk::Transform* grid = nullptr;
    // The search does not stop at a match, so with two children called "Slots" the later one is
    // used.
    for (int i = 0; i < transform().childCount(); ++i) {
        if (transform().child(i)->object().name() == "Slots") grid = transform().child(i);
    }
    // Without a grid slots_ stays empty, slotOf() returns null for any index and selectFirst()
    // falls through to the cancel button.
    if (grid == nullptr) return;
    for (int i = 0; i < grid->childCount(); ++i) {
        // Children without a slot component are skipped, so positions in slots_ count slots, not
        // children.
        if (auto* slot = grid->child(i)->object().getComponent<InventoryItemSlot>()) slots_.emplace_back(slot);
    }
}

void InventoryScreen::refresh() {
    InventoryManagerScript* bag = InventoryManagerScript::Instance();
    data_ = bag != nullptr ? bag->getInventoryData() : std::vector<InventoryItemData>{};
    // The loop runs over slots, not entries. With 10 slots and 3 entries, slots 3 to 9 are cleared
    // and disabled; with 12 entries, the last two stay in data_ but get no slot.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        InventoryItemSlot* slot = slots_[i].get();
        if (slot == nullptr) continue;
        if (i < data_.size()) {
            slot->setItemData(static_cast<int>(i), data_[i]);
            slot->enableSlot();
        } else {
            slot->clearItemData();
            slot->disableSlot();
        }
    }
    if (emptyText) emptyText->setEnabled(data_.empty());
    // Keeps the current index inside the new list: dropping the last of 4 entries leaves current_
    // at 3, which is clamped to 2. A first refresh turns -1 into 0, and an empty bag gives -1.
    showDetails(data_.empty() ? -1 : std::min(std::max(current_, 0), static_cast<int>(data_.size()) - 1));
}

// Works on the data_ of the last refresh(), so refresh first; otherwise slotOf(0) answers for the
// old contents.
void InventoryScreen::selectFirst() {
    if (InventoryItemSlot* slot = slotOf(0)) {
        select(slot);
    } else if (actions) {
        select(actions->cancelButton.get());
    }
}

// The lit slot's item is the one the details and the actions are about; it
// stays current while the pointer or the selection is on the action buttons.
void InventoryScreen::update() {
    for (const auto& ref : slots_) {
        const InventoryItemSlot* slot = ref.get();
        if (slot == nullptr || !slot->isHighlighted()) continue;
        // The comparison keeps the panels from being filled again on every frame while the same
        // slot stays lit.
        if (slot->CurrentInventoryDataIndex() != current_) showDetails(slot->CurrentInventoryDataIndex());
        return;
    }
}

void InventoryScreen::showDetails(int index) {
    current_ = index;
    const InventoryItemData* item = currentItem();
    if (info) {
        if (item != nullptr)
            info->setItemDetails(*item);
        else
            info->clearItemDetails();
    }
    if (actions) {
        // One unit of a larger stack would leave as a copy of the stack's
        // object, and live objects cannot be copied: such a stack stays whole.
        const bool whole = item != nullptr && (!item->Stackable() || item->Quantity() == 1);
        // A stack of 3 turns all three buttons off, whatever its flags say, and so does having no
        // item. A stack of 1 is judged by its own flags.
        actions->setButtonStates(whole && item->CanBeHeld(), whole && item->CanBeDropped(),
                                 whole && item->CanBeConsumed());
    }
}

void InventoryScreen::chooseAction() {
    if (actions && currentItem() != nullptr) select(actions->getFirstPermittedActionButton());
}

void InventoryScreen::cancelAction() {
    if (InventoryItemSlot* slot = slotOf(current_)) select(slot);
}

// Held items go to the hand: the menu closes so the player sees it.
void InventoryScreen::holdSelected() {
    const InventoryItemData* item = currentItem();
    InventoryManagerScript* bag = InventoryManagerScript::Instance();
    if (item == nullptr || !item->CanBeHeld() || bag == nullptr) return;
    bag->holdItemFromInventory(item->ObjectInstanceID());
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance()) interaction->closeMenu();
}

void InventoryScreen::dropSelected() {
    const InventoryItemData* item = currentItem();
    InventoryManagerScript* bag = InventoryManagerScript::Instance();
    if (item == nullptr || !item->CanBeDropped() || bag == nullptr) return;
    bag->dropItemFromInventory(item->ObjectInstanceID());
    // refresh() overwrites data_, which item points into, so the ID is read before this and item
    // must not be used after it.
    refresh();
    selectFirst();
}

void InventoryScreen::consumeSelected() {
    const InventoryItemData* item = currentItem();
    InventoryManagerScript* bag = InventoryManagerScript::Instance();
    if (item == nullptr || !item->CanBeConsumed() || bag == nullptr) return;
    bag->consumeItemFromInventory(item->ObjectInstanceID());
    refresh();
    selectFirst();
}

// The pointer leads into data_ and holds only until the next refresh(). Null means that no entry
// is current.
const InventoryItemData* InventoryScreen::currentItem() const {
    return current_ >= 0 && current_ < static_cast<int>(data_.size()) ? &data_[static_cast<std::size_t>(current_)] : nullptr;
}

// An index needs both a slot and an entry: with 10 slots and 3 entries, index 5 gives null, so an
// unused slot is not selected.
InventoryItemSlot* InventoryScreen::slotOf(int index) const {
    if (index < 0 || index >= static_cast<int>(slots_.size()) || index >= static_cast<int>(data_.size())) return nullptr;
    return slots_[static_cast<std::size_t>(index)].get();
}

void InventoryScreen::select(dusk::ui::Selectable* control) const {
    if (control == nullptr) return;
    if (auto* ui = runtime().service<dusk::ui::UiEventSystem>()) ui->setSelected(control);
}

} // namespace veldrift
