#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/ValueEvent.h"

namespace dusk::ui {

// An on/off control: a click or submit flips it, its check graphic shows
// while it is on, and onValueChanged tells the new state.
class Toggle : public Selectable {
    DUSK_COMPONENT_OF(Toggle, Selectable)
public:
    static void describe(TypeBuilder<Toggle>& t);

    Ref<Graphic> graphic;
    ValueEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    void flip() {
        if (isInteractable()) setIsOn(!isOn_);
    }

    void awake() override;
    void onPointerClick(const PointerEvent&) override { flip(); }
    void onSubmit() override { flip(); }

private:
    void showGraphic();
    bool isOn_ = false;
};

} // namespace dusk::ui
