#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/scene/GenericEvent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"

namespace dusk::ui {
class Image;
class Text;
}

namespace veldrift {

class InventoryItemData;

// One cell of a bag screen: the item's picture, name and (for a stack) its
// count. One slot among its siblings is lit at a time, by the pointer or by
// keyboard and pad navigation; a release or a submit on the lit slot fires
// OnClickEvent.
class InventoryItemSlot : public dusk::ui::Selectable {
    DUSK_COMPONENT_OF(InventoryItemSlot, dusk::ui::Selectable)
public:
    static void describe(dusk::TypeBuilder<InventoryItemSlot>& t);

    void awake() override;
    void onPointerEnter(const dusk::ui::PointerEvent& e) override;
    void onPointerExit(const dusk::ui::PointerEvent& e) override;
    void onPointerUp(const dusk::ui::PointerEvent& e) override;
    void onSelect() override;
    void onDeselect() override;
    void onSubmit() override;

    void executeSelect();
    void setItemData(int index, const InventoryItemData& data);
    void clearItemData();
    void setStackableItemQuantity(int quantity);
    void enableSlot();
    void disableSlot();
    void ForceUnhighlight();

    int CurrentInventoryDataIndex() const { return currentInventoryDataIndex; }
    bool isHighlighted() const { return highlighted; }

    glm::vec4 regularColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 highlightColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    glm::vec4 disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::string stackablePrefixString = "x";
    dusk::GenericEvent OnClickEvent;

private:
    void colourFrameAndName(const glm::vec4& colour);
    void colourPictureAndName(const glm::vec4& colour);

    dusk::Ref<dusk::ui::Image> frameImage;
    dusk::Ref<dusk::ui::Image> myImage;
    dusk::Ref<dusk::ui::Text> myName;
    dusk::Ref<dusk::ui::Text> myCount;
    bool highlighted = false;
    int currentInventoryDataIndex = -1;
    std::vector<dusk::Ref<InventoryItemSlot>> allItemSlots;
};

} // namespace veldrift
