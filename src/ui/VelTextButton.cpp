/*
 * Adds a text label to the menu button and passes the button's colours on to it.
 */
#include "ui/VelTextButton.h"

#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "ui/ChildParts.h"

namespace veldrift {

void VelTextButton::awake() {
    // Found before the base class wakes, so a colour applied during that call can already reach
    // the label.
    myText = dusk::Ref<dusk::ui::Text>(firstInChildren<dusk::ui::Text>(transform()));
    if (!myText) dusk::Log::error("VelTextButton '" + object().name() + "':: Missing Text child component.");
    VelMenuButton::awake();
}

void VelTextButton::applyColour(const glm::vec4& colour) {
    VelMenuButton::applyColour(colour);
    if (dusk::ui::Text* text = myText.get()) text->tint = colour;
}

} // namespace veldrift
