#pragma once

#include "platform/scene/GenericEvent.h"
#include "platform/ui/Selectable.h"

// A button that reports the press and the release of a finger separately.
// A keyboard or pad confirm on it does nothing.
class MyVirtualButton : public dusk::ui::Selectable {
    DUSK_COMPONENT_OF(MyVirtualButton, dusk::ui::Selectable)
public:
    static void describe(dusk::TypeBuilder<MyVirtualButton>& t) {
        describeSelectable(t);
        t.field("OnPressEvent", &MyVirtualButton::OnPressEvent).field("OnReleaseEvent", &MyVirtualButton::OnReleaseEvent);
    }

    void onPointerDown(const dusk::ui::PointerEvent& e) override {
        Selectable::onPointerDown(e);
        OnPressEvent.invoke();
    }
    void onPointerUp(const dusk::ui::PointerEvent& e) override {
        Selectable::onPointerUp(e);
        OnReleaseEvent.invoke();
    }
    void onSubmit() override {}

    dusk::GenericEvent OnPressEvent;
    dusk::GenericEvent OnReleaseEvent;
};
