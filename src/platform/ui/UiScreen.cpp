/*
 * Stores the screen size, at least 1 pixel each way, with insets cut to fit it.
 */
#include "platform/ui/UiScreen.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace dusk::ui {

void UiScreen::set(glm::vec2 sizePx, SafeInsets insets) {
    size_ = glm::max(sizePx, glm::vec2(1.0f));
    // The first inset wins and the second gets what is left: on a width of 100, insets of 70 and
    // 50 become 70 and 30, leaving a safe width of 0.
    auto clampPair = [](float& a, float& b, float extent) {
        a = std::clamp(a, 0.0f, extent);
        b = std::clamp(b, 0.0f, extent - a);
    };
    clampPair(insets.left, insets.right, size_.x);
    clampPair(insets.top, insets.bottom, size_.y);
    insets_ = insets;
}

PixelRect UiScreen::safeArea() const {
    return {insets_.left, insets_.bottom, size_.x - insets_.left - insets_.right,
            size_.y - insets_.top - insets_.bottom};
}

} // namespace dusk::ui
