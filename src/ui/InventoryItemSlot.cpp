/*
 * Runs one inventory slot, whose clicks depend on the highlighted flag. Pointer entry and
 * selection lead to executeSelect, which clears the highlight on all slots under the same parent
 * before lighting its own; leaving or deselecting clears it again. OnClickEvent fires only while
 * the flag is set. setItemData fills the slot and records the item's index, and clearItemData sets
 * that index to -1.
 */
#include "ui/InventoryItemSlot.h"

#include "interaction/InventoryItemData.h"
#include "platform/base/Log.h"
#include "interaction/EnumName.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ChildParts.h"

namespace veldrift {

void InventoryItemSlot::describe(dusk::TypeBuilder<InventoryItemSlot>& t) {
    describeSelectable(t);
    t.field("regularColor", &InventoryItemSlot::regularColor)
        .field("highlightColor", &InventoryItemSlot::highlightColor)
        .field("disabledColor", &InventoryItemSlot::disabledColor)
        .field("stackablePrefixString", &InventoryItemSlot::stackablePrefixString)
        .field("OnClickEvent", &InventoryItemSlot::OnClickEvent);
}

void InventoryItemSlot::awake() {
    Selectable::awake();
    frameImage = dusk::Ref<dusk::ui::Image>(getComponent<dusk::ui::Image>());
    myImage = dusk::Ref<dusk::ui::Image>(onChild<dusk::ui::Image>(transform(), "ItemImage"));
    myName = dusk::Ref<dusk::ui::Text>(onChild<dusk::ui::Text>(transform(), "ItemName"));
    myCount = dusk::Ref<dusk::ui::Text>(onChild<dusk::ui::Text>(transform(), "ItemCount"));
    if (!frameImage || !myImage || !myName || !myCount) {
        dusk::Log::error("InventoryItemSlot '" + object().name() +
                         "' is missing one of ItemImage(Image), ItemName(Text), or ItemCount(Text) child objects!");
    }
    collectSiblings(*this, allItemSlots);
    // The colour methods below do the tinting, so the base class's own transition is switched off.
    transition = dusk::ui::SelectableTransition::None;
}

void InventoryItemSlot::onPointerEnter(const dusk::ui::PointerEvent& e) {
    Selectable::onPointerEnter(e);
    // Highlighting comes before select, so an onSelect that follows finds the flag set and doesn't
    // repeat the work.
    executeSelect();
    if (isInteractable() && navigation != dusk::ui::NavigationMode::None) select();
}

void InventoryItemSlot::onPointerExit(const dusk::ui::PointerEvent& e) {
    Selectable::onPointerExit(e);
    ForceUnhighlight();
}

void InventoryItemSlot::onPointerUp(const dusk::ui::PointerEvent& e) {
    Selectable::onPointerUp(e);
    // Letting go after the pointer has left the slot does nothing, because onPointerExit has
    // cleared the flag.
    if (highlighted) OnClickEvent.invoke();
}

void InventoryItemSlot::onSubmit() {
    if (highlighted) OnClickEvent.invoke();
}

void InventoryItemSlot::onSelect() {
    if (!highlighted) executeSelect();
}

void InventoryItemSlot::onDeselect() { ForceUnhighlight(); }

void InventoryItemSlot::executeSelect() {
    if (!isInteractable()) return;
    // Gathered afresh, so slots added or removed since awake are covered. The list includes this
    // slot, which is why its own highlight is set after the loop.
    collectSiblings(*this, allItemSlots);
    for (const auto& slot : allItemSlots) {
        if (InventoryItemSlot* s = slot.get()) s->ForceUnhighlight();
    }
    colourFrameAndName(highlightColor);
    highlighted = true;
}

void InventoryItemSlot::ForceUnhighlight() {
    colourFrameAndName(regularColor);
    highlighted = false;
}

void InventoryItemSlot::enableSlot() {
    interactable = true;
    colourPictureAndName(regularColor);
    highlighted = false;
}

void InventoryItemSlot::disableSlot() {
    interactable = false;
    colourPictureAndName(disabledColor);
    // Also stops clicks, as onPointerUp and onSubmit test this flag and not interactable;
    // executeSelect won't set it again while the slot is disabled.
    highlighted = false;
}

void InventoryItemSlot::setItemData(int index, const InventoryItemData& data) {
    currentInventoryDataIndex = index;
    if (dusk::ui::Image* picture = myImage.get()) {
        picture->picture = data.ItemImage();
        picture->setEnabled(true);
    }
    if (dusk::ui::Text* name = myName.get()) {
        name->setText(data.ItemName());
        name->setEnabled(true);
    }
    if (dusk::ui::Text* count = myCount.get()) {
        // The count shows for stackable items only; for others it is hidden and its old text
        // stays.
        count->setEnabled(data.Stackable());
        if (data.Stackable()) setStackableItemQuantity(data.Quantity());
    }
    dusk::Log::message("indice " + std::to_string(index) + " datos imagen " +
                       enumName(data.ItemImage()));
}

void InventoryItemSlot::clearItemData() {
    if (myImage) myImage->setEnabled(false);
    if (myName) myName->setEnabled(false);
    if (myCount) myCount->setEnabled(false);
    currentInventoryDataIndex = -1;
}

void InventoryItemSlot::setStackableItemQuantity(int quantity) {
    // With a prefix of "x", a quantity of 3 reads "x3".
    if (myCount) myCount->setText(stackablePrefixString + std::to_string(quantity));
}

void InventoryItemSlot::colourFrameAndName(const glm::vec4& colour) {
    if (frameImage) frameImage->tint = colour;
    if (myName) myName->tint = colour;
}

void InventoryItemSlot::colourPictureAndName(const glm::vec4& colour) {
    if (myImage) myImage->tint = colour;
    if (myName) myName->tint = colour;
}

} // namespace veldrift
