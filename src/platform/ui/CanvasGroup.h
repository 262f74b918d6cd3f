#pragma once

#include "platform/scene/ComponentRegistry.h"

#include <algorithm>

namespace dusk::ui {

// A panel's group settings, applied to everything under it: the opacity
// multiplies down the tree, and a group that is not interactable or does not
// block pointers switches that off for all its elements. A panel at alpha 0
// that still blocks pointers keeps taking taps (a black fade does).
class CanvasGroup : public Component {
    DUSK_COMPONENT(CanvasGroup)
public:
    static void describe(TypeBuilder<CanvasGroup>& t) {
        t.field("alpha", &CanvasGroup::alpha_)
            .field("interactable", &CanvasGroup::interactable)
            .field("blocksPointers", &CanvasGroup::blocksPointers);
    }

    float alpha() const { return std::clamp(alpha_, 0.0f, 1.0f); }
    void setAlpha(float a) { alpha_ = std::clamp(a, 0.0f, 1.0f); }

    bool interactable = true;
    bool blocksPointers = true;

private:
    float alpha_ = 1.0f;
};

} // namespace dusk::ui
