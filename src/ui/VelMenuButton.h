#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/scene/GenericEvent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"

namespace dusk::ui {
class Image;
}

namespace veldrift {

// A menu button that colours its own image (its tint, over the authored
// colour): one button among its siblings
// is highlighted at a time (by the pointer or by keyboard and pad
// navigation), a highlighted button plays its select sound, and a release
// or a submit on it plays its click sound and fires OnClickEvent. A tap on
// a touch screen is an enter (highlight) followed by a release (click).
class VelMenuButton : public dusk::ui::Selectable {
    DUSK_COMPONENT_OF(VelMenuButton, dusk::ui::Selectable)
public:
    using MenuTabEvent = dusk::GenericEvent;

    static constexpr const char* kDefaultSelectSound = "defaultMenuSelect";
    static constexpr const char* kDefaultClickSound = "defaultMenuClick";

    template <class T>
    static void describeButton(dusk::TypeBuilder<T>& t) {
        describeSelectable(t);
        t.field("regularColor", &VelMenuButton::regularColor)
            .field("highlightColor", &VelMenuButton::highlightColor)
            .field("disabledColor", &VelMenuButton::disabledColor)
            .field("playSounds", &VelMenuButton::playSounds)
            .field("buttonSelect", &VelMenuButton::buttonSelect)
            .field("buttonClick", &VelMenuButton::buttonClick)
            .field("OnClickEvent", &VelMenuButton::OnClickEvent)
            .operation("ForceHighlight", &VelMenuButton::ForceHighlight)
            .operation("ForceUnhighlight", &VelMenuButton::ForceUnhighlight)
            .operation("enableButton", &VelMenuButton::enableButton)
            .operation("disableButton", &VelMenuButton::disableButton)
            .operation("setButtonInteractionState", &VelMenuButton::setButtonInteractionState);
    }
    static void describe(dusk::TypeBuilder<VelMenuButton>& t) { describeButton(t); }

    void awake() override;

    void onPointerUp(const dusk::ui::PointerEvent& e) override;
    void onPointerEnter(const dusk::ui::PointerEvent& e) override;
    void onPointerExit(const dusk::ui::PointerEvent& e) override;
    void onSelect() override;
    void onDeselect() override;
    void onSubmit() override;
    virtual void executeSelect();
    virtual void executeClick();
    virtual void enableButton();
    virtual void disableButton();
    virtual void highlight();
    virtual void unhighlight();

    void ForceHighlight();
    void ForceUnhighlight();
    void setButtonInteractionState(bool interactable);

    bool isHighlighted() const { return highlighted; }

    glm::vec4 regularColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 highlightColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    glm::vec4 disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    bool playSounds = true;
    std::string buttonSelect; // sound names; the defaults above when left empty
    std::string buttonClick;
    MenuTabEvent OnClickEvent;

protected:
    // Colours the button's parts (the image here; subclasses add theirs).
    virtual void applyColour(const glm::vec4& colour);
    void playClick();

    dusk::Ref<dusk::ui::Image> myImage;
    bool highlighted = false;
    std::vector<dusk::Ref<VelMenuButton>> allSiblingButtons;
};

} // namespace veldrift
