#pragma once

#include "platform/scene/GenericEvent.h"
#include "platform/ui/Selectable.h"

namespace dusk::ui {

// A push button: a click (press and release over it) or a submit while it
// is selected fires onClick, when it is interactable.
class Button : public Selectable {
    DUSK_COMPONENT_OF(Button, Selectable)
public:
    static void describe(TypeBuilder<Button>& t) {
        describeSelectable(t);
        t.field("onClick", &Button::onClick).operation("Press", &Button::press);
    }

    GenericEvent onClick;

    void press() {
        if (isInteractable()) onClick.invoke();
    }
    void onPointerClick(const PointerEvent&) override { press(); }
    void onSubmit() override { press(); }
};

} // namespace dusk::ui
