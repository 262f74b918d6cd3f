/*
 * Turns pointer, selection and submit events into highlighting, sounds and clicks. Pointer entry
 * and selection lead to executeSelect(), which clears the siblings before lighting this button;
 * release and submit lead to executeClick(). The highlighted flag links the two paths, since a
 * click counts only on a lit button.
 */
#include "ui/VelMenuButton.h"

#include "interaction/InteractionSound.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "ui/ChildParts.h"

namespace veldrift {

void VelMenuButton::awake() {
    Selectable::awake();
    myImage = dusk::Ref<dusk::ui::Image>(getComponent<dusk::ui::Image>());
    if (!myImage) dusk::Log::error(":: Missing Image child component. Did you remove this from a menu button?");
    if (playSounds) {
        if (buttonSelect.empty()) buttonSelect = kDefaultSelectSound;
        if (buttonClick.empty()) buttonClick = kDefaultClickSound;
    }
    collectSiblings(*this, allSiblingButtons);
    // This button colours its image itself.
    transition = dusk::ui::SelectableTransition::None;
}

void VelMenuButton::onPointerEnter(const dusk::ui::PointerEvent& e) {
    Selectable::onPointerEnter(e);
    if (!isInteractable()) return;
    // Runs before select(), so highlighted is already set if onSelect() follows, and the select
    // sound does not play twice.
    executeSelect();
    // The pointer's button is also the keyboard's, so Enter clicks what is lit.
    if (navigation != dusk::ui::NavigationMode::None) select();
}

void VelMenuButton::onPointerExit(const dusk::ui::PointerEvent& e) {
    Selectable::onPointerExit(e);
    if (!isInteractable()) return;
    applyColour(regularColor);
    highlighted = false;
}

void VelMenuButton::onPointerUp(const dusk::ui::PointerEvent& e) {
    Selectable::onPointerUp(e);
    executeClick();
}

void VelMenuButton::onSubmit() { executeClick(); }

// A pointer press selects the button it has just highlighted: no second sound.
void VelMenuButton::onSelect() {
    if (isInteractable() && !highlighted) executeSelect();
}

void VelMenuButton::onDeselect() {
    // Without this test, losing the selection would paint a disabled button in its regular colour.
    if (isInteractable()) unhighlight();
}

void VelMenuButton::executeSelect() {
    collectSiblings(*this, allSiblingButtons); // buttons added after this one count too
    for (const auto& sibling : allSiblingButtons) {
        // Disabled siblings are skipped to keep their disabled colour.
        if (VelMenuButton* b = sibling.get(); b != nullptr && b->isInteractable()) b->unhighlight();
    }
    // Comes last, so this button ends up lit even if the list contains it.
    highlight();
}

void VelMenuButton::executeClick() {
    // disableButton() clears the flag, so a release on a button disabled that way ends here.
    if (!highlighted) return;
    playClick();
    OnClickEvent.invoke();
}

void VelMenuButton::playClick() {
    if (playSounds) playSound(runtime(), buttonClick);
}

void VelMenuButton::highlight() {
    applyColour(highlightColor);
    highlighted = true;
    if (playSounds) playSound(runtime(), buttonSelect);
}

void VelMenuButton::unhighlight() {
    applyColour(regularColor);
    highlighted = false;
}

// Lights this button without clearing its siblings, unlike executeSelect().
void VelMenuButton::ForceHighlight() {
    if (isInteractable()) highlight();
}

void VelMenuButton::ForceUnhighlight() {
    if (isInteractable()) unhighlight();
}

void VelMenuButton::enableButton() {
    applyColour(regularColor);
    interactable = true;
}

void VelMenuButton::disableButton() {
    interactable = false;
    applyColour(disabledColor);
    // Cleared directly, because unhighlight() would repaint the button in its regular colour.
    highlighted = false;
}

void VelMenuButton::setButtonInteractionState(bool b) {
    if (b)
        enableButton();
    else
        disableButton();
}

void VelMenuButton::applyColour(const glm::vec4& colour) {
    if (dusk::ui::Image* image = myImage.get()) image->tint = colour;
}

} // namespace veldrift
