/*
 * Lights a tab's label for the pointer or the selection and fires OnClickEvent when the lit tab is
 * pressed or submitted. The highlighted flag is what both triggers check, and highlight() and
 * unhighlight() change it together with the label's tint.
 */
#include "ui/MenuTab.h"

#include "platform/base/Log.h"
#include "platform/ui/Text.h"
#include "ui/ChildParts.h"

namespace veldrift {

void MenuTab::describe(dusk::TypeBuilder<MenuTab>& t) {
    describeSelectable(t);
    t.field("regularColor", &MenuTab::regularColor)
        .field("highlightColor", &MenuTab::highlightColor)
        .field("OnClickEvent", &MenuTab::OnClickEvent)
        .operation("ForceSelectTab", &MenuTab::ForceSelectTab)
        .operation("ForceUnhighlight", &MenuTab::ForceUnhighlight);
}

void MenuTab::awake() {
    Selectable::awake();
    myText = dusk::Ref<dusk::ui::Text>(firstInChildren<dusk::ui::Text>(transform()));
    // A missing label is only logged: highlight() and unhighlight() test for it, so the tab can
    // still be lit and pressed.
    if (!myText) {
        dusk::Log::error(":: Missing Image component, or Image or Text child component(s). Did you remove one or "
                         "both of these from a menu tab?");
    }
    collectSiblings(*this, allTabs);
    // The tab colours its label itself, so the base class's own transition is turned off.
    transition = dusk::ui::SelectableTransition::None;
}

void MenuTab::onPointerEnter(const dusk::ui::PointerEvent& e) {
    Selectable::onPointerEnter(e);
    highlight();
}

void MenuTab::onPointerExit(const dusk::ui::PointerEvent& e) {
    Selectable::onPointerExit(e);
    unhighlight();
}

void MenuTab::onPointerDown(const dusk::ui::PointerEvent& e) {
    Selectable::onPointerDown(e);
    // Fires on the press, not on the release.
    if (highlighted) OnClickEvent.invoke();
}

// Keyboard and pad: Enter on the selected tab opens it as a press would.
void MenuTab::onSubmit() {
    if (highlighted) OnClickEvent.invoke();
}

void MenuTab::onSelect() { executeSelect(); }

void MenuTab::onDeselect() { unhighlight(); }

// Lights this tab without firing OnClickEvent, which also holds for ForceSelectTab().
void MenuTab::executeSelect() {
    collectSiblings(*this, allTabs); // tabs added after this one count too
    for (const auto& tab : allTabs) {
        if (MenuTab* t = tab.get()) t->unhighlight();
    }
    // Comes after the loop, so this tab ends up lit even if the list contains it.
    highlight();
}

void MenuTab::highlight() {
    if (dusk::ui::Text* text = myText.get()) text->tint = highlightColor;
    highlighted = true;
}

void MenuTab::unhighlight() {
    if (dusk::ui::Text* text = myText.get()) text->tint = regularColor;
    highlighted = false;
}

} // namespace veldrift
