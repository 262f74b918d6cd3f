#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiScreen.h"

namespace dusk::ui {
class RectTransform;
}

// Keeps its screen panel inside the device's safe area (notches, rounded
// corners): the panel's anchors follow the safe rectangle whenever it
// changes, as on a rotation that moves the notch.
class safezone : public dusk::Component {
    DUSK_COMPONENT(safezone)
public:
    static void describe(dusk::TypeBuilder<safezone>&) {}

    void awake() override;
    void update() override { refresh(); }

    // The last applied safe rectangle, in pixels from the bottom-left.
    dusk::ui::PixelRect safeArea;
    dusk::Ref<dusk::ui::RectTransform> rectTransform;

private:
    void refresh();
    void apply(const dusk::ui::PixelRect& area, glm::vec2 screen);
    bool applied_ = false;
};
