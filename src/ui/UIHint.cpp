/*
 * Keeps a hint's wording apart from its visibility: setHint() changes the text, and
 * setHintVisibility() sets the flag that setHint() checks before showing anything.
 */
#include "ui/UIHint.h"

#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace veldrift {

void UIHint::describe(dusk::TypeBuilder<UIHint>& t) {
    t.field("hintText", &UIHint::hintText).field("myIcons", &UIHint::myIcons);
}

void UIHint::awake() {
    if (hintText) return;
    const dusk::Transform* child = transform().find("HintText");
    // A missing child also gives a null text, so one test below covers both failures.
    dusk::ui::Text* text = child != nullptr ? child->object().getComponent<dusk::ui::Text>() : nullptr;
    if (text == nullptr) {
        dusk::Log::error(":: Cannot find child object 'HintText'(Text). Did you remove or rename it?");
        return;
    }
    hintText = dusk::Ref<dusk::ui::Text>(text);
}

void UIHint::show(bool on) {
    if (myIcons) myIcons->setEnabled(on);
    if (hintText) hintText->setEnabled(on);
}

void UIHint::setHint(std::string_view hintMessage) {
    if (hintMessage.empty()) {
        // hidingHint is left alone, so the next non-empty hint can appear again unless it was
        // forced hidden.
        show(false); // the text keeps its old content
        return;
    }
    if (hintText) hintText->setText(hintMessage);
    if (!hidingHint) show(true);
}

void UIHint::setHintVisibility(bool visible) {
    show(visible);
    hidingHint = !visible;
}

} // namespace veldrift
