/*
 * Shows one item's title, picture and description in child parts that awake finds by name. Each
 * part is tested on its own, so a panel lacking one still fills the others.
 */
#include "ui/InventoryItemInfoPanel.h"

#include "interaction/InventoryItemData.h"
#include "platform/base/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ChildParts.h"

namespace veldrift {

void InventoryItemInfoPanel::awake() {
    myTitle = dusk::Ref<dusk::ui::Text>(onChild<dusk::ui::Text>(transform(), "ItemTitle"));
    myImage = dusk::Ref<dusk::ui::Image>(onChild<dusk::ui::Image>(transform(), "ItemImage"));
    myDescription = dusk::Ref<dusk::ui::Text>(onChild<dusk::ui::Text>(transform(), "ItemDescription"));
    // One error covers all three parts, and the panel stays in use.
    if (!myTitle || !myImage || !myDescription) {
        dusk::Log::error("InventoryItemInfoPanel '" + object().name() +
                         "' is missing one of ItemTitle(Text), ItemImage(Image), or ItemDescription(Text) child objects!");
    }
}

void InventoryItemInfoPanel::setItemDetails(const InventoryItemData& data) {
    if (dusk::ui::Text* title = myTitle.get()) {
        title->setText(data.ItemName());
        // Undoes clearItemDetails, which leaves the part disabled; without this the new title
        // would stay hidden.
        title->setEnabled(true);
    }
    if (dusk::ui::Image* image = myImage.get()) {
        image->picture = data.ItemImage();
        image->setEnabled(true);
    }
    if (dusk::ui::Text* description = myDescription.get()) {
        description->setText(data.ItemDescription());
        description->setEnabled(true);
    }
}

void InventoryItemInfoPanel::clearItemDetails() {
    // Only visibility changes, so the next setItemDetails has to overwrite the old content before
    // enabling it, as it does.
    if (myTitle) myTitle->setEnabled(false);
    if (myImage) myImage->setEnabled(false);
    if (myDescription) myDescription->setEnabled(false);
}

} // namespace veldrift
