#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

#include <glm/vec4.hpp>

#include <array>
#include <string_view>

namespace dusk::ui {

class UiEventSystem;

enum class MoveDirection { Left, Up, Right, Down };
enum class SelectableTransition { None, ColourTint };
// Automatic picks the nearest control in the pressed direction; Horizontal
// and Vertical do the same along one axis only; Explicit follows selectOn*.
enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };

// The base of every control a player can select with the keyboard or a pad,
// or press with a pointer: the interactable flag (also switched off by a
// group above it), a colour tint of its target graphic by state, navigation
// to its neighbours and the select / deselect / submit / move handlers that
// controls override.
class Selectable : public Component, public PointerHandler {
    DUSK_COMPONENT(Selectable)
public:
    template <class T>
    static void describeSelectable(TypeBuilder<T>& t) {
        t.field("interactable", &Selectable::interactable)
            .field("transition", &Selectable::transition)
            .field("normalColour", &Selectable::normalColour)
            .field("highlightedColour", &Selectable::highlightedColour)
            .field("pressedColour", &Selectable::pressedColour)
            .field("selectedColour", &Selectable::selectedColour)
            .field("disabledColour", &Selectable::disabledColour)
            .field("targetGraphic", &Selectable::targetGraphic)
            .field("navigation", &Selectable::navigation)
            .field("selectOnUp", &Selectable::selectOnUp)
            .field("selectOnDown", &Selectable::selectOnDown)
            .field("selectOnLeft", &Selectable::selectOnLeft)
            .field("selectOnRight", &Selectable::selectOnRight);
    }
    static void describe(TypeBuilder<Selectable>& t) { describeSelectable(t); }

    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColourTint;
    glm::vec4 normalColour{1.0f};
    glm::vec4 highlightedColour{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColour{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 selectedColour{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 disabledColour{0.78f, 0.78f, 0.78f, 0.5f};
    Ref<Graphic> targetGraphic;
    NavigationMode navigation = NavigationMode::Automatic;
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;

    void awake() override { findTargetGraphic(); }
    void start() override { findTargetGraphic(); }
    void onEnable() override;
    void onDisable() override;

    // Own flag, enabled component, active object and every group above.
    bool isInteractable() const;
    bool isSelected() const;
    bool isPointerInside() const { return pointerInside_ > 0; }
    bool isPressed() const { return pointerDown_; }
    // Makes this the event system's selection (deselecting the previous one).
    void select();
    // The control that a move in `direction` goes to, or null.
    Selectable* findSelectable(MoveDirection direction) const;

    // Called by the event system.
    virtual void onSelect() {}
    virtual void onDeselect() {}
    virtual void onSubmit() {}
    virtual void onMove(MoveDirection direction);
    void setGroupsAllow(bool allow) { groupsAllow_ = allow; }
    void refreshTint();

    void onPointerEnter(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override;
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;

protected:
    UiEventSystem* eventSystem() const;

private:
    // Defaults to the graphic on the same object (which code may add after this).
    void findTargetGraphic();

    int pointerInside_ = 0;
    bool pointerDown_ = false;
    bool groupsAllow_ = true;
};

} // namespace dusk::ui

namespace dusk {
template <>
struct EnumTraits<ui::SelectableTransition> {
    static constexpr std::array<std::string_view, 2> names{"None", "ColourTint"};
};
template <>
struct EnumTraits<ui::NavigationMode> {
    static constexpr std::array<std::string_view, 5> names{"None", "Horizontal", "Vertical", "Automatic", "Explicit"};
};
} // namespace dusk
