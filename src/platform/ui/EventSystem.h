#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiEventSystem.h"

namespace dusk::ui {

// The scene's handle on the UI event system: the component that the event
// system object carries, through which menus reach the selection. Routing
// itself is the engine service's and runs whether or not a scene has one.
class EventSystem : public Component {
    DUSK_COMPONENT(EventSystem)
public:
    static void describe(TypeBuilder<EventSystem>&) {}

    UiEventSystem* system() const { return runtime().service<UiEventSystem>(); }
    Selectable* selected() const {
        UiEventSystem* ui = system();
        return ui != nullptr ? ui->selected() : nullptr;
    }
    void setSelected(Selectable* s) const {
        if (UiEventSystem* ui = system()) ui->setSelected(s);
    }
};

} // namespace dusk::ui
