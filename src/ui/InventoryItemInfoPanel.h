#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk::ui {
class Image;
class Text;
}

namespace veldrift {

class InventoryItemData;

// The details of the bag's selected item: title, picture and note text, on
// the children "ItemTitle", "ItemImage" and "ItemDescription".
class InventoryItemInfoPanel : public dusk::Component {
    DUSK_COMPONENT(InventoryItemInfoPanel)
public:
    static void describe(dusk::TypeBuilder<InventoryItemInfoPanel>&) {}

    void awake() override;

    void setItemDetails(const InventoryItemData& data);
    // Hides the three parts; their content stays.
    void clearItemDetails();

    dusk::Ref<dusk::ui::Text> myTitle;
    dusk::Ref<dusk::ui::Image> myImage;
    dusk::Ref<dusk::ui::Text> myDescription;
};

} // namespace veldrift
