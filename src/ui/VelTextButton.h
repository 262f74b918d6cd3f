#pragma once

#include "ui/VelMenuButton.h"

namespace dusk::ui {
class Text;
}

namespace veldrift {

// A menu button with a label: the label takes every colour the image takes.
class VelTextButton : public VelMenuButton {
    DUSK_COMPONENT_OF(VelTextButton, VelMenuButton)
public:
    static void describe(dusk::TypeBuilder<VelTextButton>& t) { describeButton(t); }

    void awake() override;

    dusk::ui::Text* label() const { return myText.get(); }

protected:
    void applyColour(const glm::vec4& colour) override;

    dusk::Ref<dusk::ui::Text> myText;
};

} // namespace veldrift
