/*
 * Keeps a chosen index within the options and builds its pop-up list from ordinary UI objects each
 * time it opens. Showing creates a full-canvas sheet with one button per option; choosing an item
 * sets the value and then hides the list, which destroys those objects. The list_ reference
 * doubles as the open state. Value changes pass through the clamp and refresh the caption, and
 * only setValue notifies listeners.
 */
#include "platform/ui/Dropdown.h"

#include "platform/base/Localization.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace dusk::ui {

void Dropdown::describe(TypeBuilder<Dropdown>& t) {
    describeSelectable(t);
    t.field("options", &Dropdown::options)
        .field("localizeOptions", &Dropdown::localizeOptions)
        .field("captionText", &Dropdown::captionText)
        .field("itemHeight", &Dropdown::itemHeight)
        .field("value", &Dropdown::value_)
        .field("onValueChanged", &Dropdown::onValueChanged)
        .operation("SetValue", &Dropdown::setValue)
        .operation("Show", &Dropdown::show)
        .operation("Hide", &Dropdown::hide);
}

void Dropdown::awake() {
    Selectable::awake();
    // The described value may not fit the options, so it is clamped here, without an event.
    value_ = clampIndex(value_);
    refreshCaption();
}

void Dropdown::onDisable() {
    // The list hangs under the canvas, not under this object, so it has to be closed explicitly.
    hide();
    Selectable::onDisable();
}

int Dropdown::clampIndex(int v) const {
    // With three options, 7 becomes 2 and -1 becomes 0. An empty list gives 0, for which
    // optionText returns an empty string.
    return options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

std::string Dropdown::optionText(int index) const {
    if (index < 0 || index >= static_cast<int>(options.size())) return {};
    const std::string& option = options[static_cast<std::size_t>(index)];
    Localization* loc = runtime().localization();
    return localizeOptions && loc != nullptr ? loc->translate(option) : option;
}

void Dropdown::setValue(int v) {
    const int old = value_;
    setValueWithoutNotify(v);
    // Compared after clamping: asking for 9 when the last index, 2, is already chosen fires
    // nothing.
    if (value_ != old) onValueChanged.invoke(value_);
}

void Dropdown::setValueWithoutNotify(int v) {
    value_ = clampIndex(v);
    refreshCaption();
}

void Dropdown::refreshCaption() {
    if (Text* caption = captionText.get()) caption->setText(optionText(value_));
}

void Dropdown::onPointerClick(const PointerEvent&) {
    if (!isInteractable()) return;
    isExpanded() ? hide() : show();
}

void Dropdown::onSubmit() {
    // Submit only opens. Once the list is open, the selection normally sits on an item's button,
    // which handles the next submit.
    if (isInteractable() && !isExpanded()) show();
}

void Dropdown::choose(int index) {
    // Listeners run here while the list is still open.
    setValue(index);
    hide();
}

void Dropdown::show() {
    Canvas* canvas = object().getComponentInParent<Canvas>();
    auto* own = getComponent<RectTransform>();
    if (isExpanded() || canvas == nullptr || own == nullptr || options.empty()) return;
    Runtime& rt = runtime();

    // A transparent sheet over the whole canvas: a tap outside the list closes it.
    SceneObject* sheet = rt.createObject("DropdownList", &canvas->transform());
    auto* sheetRect = sheet->addComponent<RectTransform>();
    sheetRect->setAnchors({0, 0}, {1, 1});
    sheetRect->sizeDelta = {0, 0};
    // Invisible, but still a raycast target by default, which is what lets the sheet catch taps.
    sheet->addComponent<Image>()->colour = {0, 0, 0, 0};
    auto* closer = sheet->addComponent<Button>();
    closer->transition = SelectableTransition::None;
    closer->navigation = NavigationMode::None;
    closer->onClick.addListener([this] { hide(); });
    list_ = Ref<SceneObject>(sheet);

    const float height = itemHeight * static_cast<float>(options.size());
    const glm::vec2 min = own->canvasMin(), max = own->canvasMax();
    // Opens downwards only if the whole list fits above the canvas bottom. Four items of 48 need
    // 192: with min.y at 300 the list hangs from there, while at 150 it would reach -42, so it
    // stands on max.y instead. The pivot below switches between top and bottom edge to match.
    const bool below = min.y - height >= 0.0f;
    SceneObject* items = rt.createObject("Items", &sheet->transform());
    auto* itemsRect = items->addComponent<RectTransform>();
    itemsRect->setAnchors({0, 0}, {0, 0});
    itemsRect->pivot = {0.0f, below ? 1.0f : 0.0f};
    itemsRect->anchoredPosition = {min.x, below ? min.y : max.y};
    itemsRect->sizeDelta = {max.x - min.x, height};
    auto* back = items->addComponent<Image>();
    back->picture = Picture::Panel;
    back->type = ImageType::Sliced;
    back->sliceBorder = 10.0f;
    back->colour = {0.1f, 0.1f, 0.12f, 0.96f};

    Button* current = nullptr;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        SceneObject* item = rt.createObject("Item" + std::to_string(i), &items->transform());
        auto* r = item->addComponent<RectTransform>();
        r->setAnchors({0, 1}, {1, 1});
        r->pivot = {0.5f, 1.0f};
        // Rows hang from the top edge. At height 48, row 2 starts at -96 and is 44 tall, leaving a
        // gap of 4 before row 3 at -144.
        r->anchoredPosition = {0.0f, -itemHeight * static_cast<float>(i)};
        r->sizeDelta = {-8.0f, itemHeight - 4.0f};
        auto* image = item->addComponent<Image>();
        image->colour = i == value_ ? glm::vec4(0.3f, 0.28f, 0.22f, 1.0f) : glm::vec4(0.16f, 0.16f, 0.18f, 1.0f);
        auto* button = item->addComponent<Button>();
        button->targetGraphic = Ref<Graphic>(image);
        button->navigation = NavigationMode::Vertical;
        // Factors above 1 brighten the dark row colour.
        button->highlightedColour = {1.4f, 1.4f, 1.4f, 1.0f};
        button->selectedColour = {1.6f, 1.6f, 1.6f, 1.0f};
        // The index is captured by value, since i changes as the loop goes on.
        button->onClick.addListener([this, i] { choose(i); });
        if (i == value_) current = button;

        SceneObject* label = rt.createObject("Label", &item->transform());
        auto* lr = label->addComponent<RectTransform>();
        lr->setAnchors({0, 0}, {1, 1});
        lr->setOffsets({16, 0}, {-8, 0});
        auto* text = label->addComponent<Text>();
        text->setText(optionText(i));
        text->alignment = TextAlign::MiddleLeft;
        text->fontSize = std::min(26.0f, itemHeight * 0.55f);
        text->wrap = false;
    }
    // Stays null if options shrank after value_ was last clamped.
    if (current != nullptr) current->select();
}

void Dropdown::hide() {
    if (SceneObject* sheet = list_.get()) {
        // Cleared before the destroy and select calls, so isExpanded is already false and a nested
        // hide does nothing.
        list_.reset();
        runtime().destroy(sheet);
        if (isActiveAndEnabled()) select();
    }
}

} // namespace dusk::ui
