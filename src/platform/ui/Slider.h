#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/ValueEvent.h"

#include <array>
#include <string_view>

namespace dusk::ui {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between minValue and maxValue, set by pressing or dragging along
// the slider, or by the arrow keys / pad along its direction (a tenth of the
// range a step, or 1 for whole numbers). The fill rectangle stretches from
// the start to the value and the handle sits at the value; onValueChanged
// tells each change.
class Slider : public Selectable {
    DUSK_COMPONENT_OF(Slider, Selectable)
public:
    static void describe(TypeBuilder<Slider>& t);

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    ValueEvent<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float n);

    void awake() override;
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onMove(MoveDirection d) override;

private:
    float clampValue(float v) const;
    void valueFromPointer(glm::vec2 screenPx);
    void updateVisuals();
    bool horizontal() const {
        return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    }
    bool reversed() const {
        return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    }

    float value_ = 0.0f;
};

} // namespace dusk::ui

namespace dusk {
template <>
struct EnumTraits<ui::SliderDirection> {
    static constexpr std::array<std::string_view, 4> names{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
};
} // namespace dusk
