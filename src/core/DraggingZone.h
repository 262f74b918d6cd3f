#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/PointerHandler.h"

// The HUD's look surface: a finger dragged over it (or the mouse, which the
// window feeds in as drags) turns the camera controller's look angles.
class DraggingZone : public dusk::Component, public dusk::ui::PointerHandler {
    DUSK_COMPONENT(DraggingZone)
public:
    static void describe(dusk::TypeBuilder<DraggingZone>&) {}

    void onBeginDrag(const dusk::ui::PointerEvent& data) override;
    void onDrag(const dusk::ui::PointerEvent& data) override;
    void onEndDrag(const dusk::ui::PointerEvent& data) override;
};
