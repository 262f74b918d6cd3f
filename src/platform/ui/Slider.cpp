/*
 * Turns presses, drags and directional moves into a value and shows it by moving the anchors of
 * the fill and handle. Pointer input becomes a 0..1 fraction first, moves add a step to the value,
 * and both end in setValue, which clamps, redraws and then notifies. Direction matters just at the
 * edges, where fractions are flipped for reversed sliders; value_ itself is independent of it.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace dusk::ui {

void Slider::describe(TypeBuilder<Slider>& t) {
    describeSelectable(t);
    t.field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("direction", &Slider::direction)
        .field("value", &Slider::value_)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged)
        .operation("SetValue", &Slider::setValue);
}

void Slider::awake() {
    Selectable::awake();
    // The described field binds value_ directly, without clamping, so it is brought into range
    // here; onValueChanged is not invoked.
    value_ = clampValue(value_);
    updateVisuals();
}

float Slider::clampValue(float v) const {
    // std::clamp needs its low bound first, so swapped minValue and maxValue are put in order.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    const float old = value_;
    setValueWithoutNotify(v);
    // Compared after clamping: at 1 in a 0..1 range, setting 1.5 leaves 1 and tells nobody.
    if (value_ != old) onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clampValue(v);
    updateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float n) { setValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::updateVisuals() {
    const float n = normalizedValue();
    const int axis = horizontal() ? 0 : 1;
    if (RectTransform* fill = fillRect.get()) {
        glm::vec2 lo = fill->anchorMin, hi = fill->anchorMax;
        // Just the slider's own axis is changed. At n = 0.25 the fill spans 0..0.25, or 0.75..1
        // when reversed, and the handle then sits at 0.75.
        lo[axis] = reversed() ? 1.0f - n : 0.0f;
        hi[axis] = reversed() ? 1.0f : n;
        fill->setAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        glm::vec2 lo = handle->anchorMin, hi = handle->anchorMax;
        lo[axis] = hi[axis] = reversed() ? 1.0f - n : n;
        handle->setAnchors(lo, hi);
    }
}

namespace {
RectTransform* parentRect(const RectTransform* r) {
    const Transform* parent = r != nullptr ? r->transform().parent() : nullptr;
    return parent != nullptr ? parent->object().getComponent<RectTransform>() : nullptr;
}
} // namespace

void Slider::valueFromPointer(glm::vec2 screenPx) {
    // Measured along the area the handle (or the fill) moves in.
    RectTransform* area = parentRect(handleRect.get());
    // parentRect gives null for an unset rectangle or a parent without a RectTransform, so each
    // fallback is tried in turn.
    if (area == nullptr) area = parentRect(fillRect.get());
    if (area == nullptr) area = getComponent<RectTransform>();
    if (area == nullptr) return;
    const glm::vec2 n = area->screenToNormalized(screenPx);
    const float along = std::clamp(horizontal() ? n.x : n.y, 0.0f, 1.0f);
    setNormalizedValue(reversed() ? 1.0f - along : along);
}

void Slider::onPointerDown(const PointerEvent& e) {
    Selectable::onPointerDown(e);
    if (isInteractable()) valueFromPointer(e.position);
}

void Slider::onDrag(const PointerEvent& e) {
    if (isInteractable()) valueFromPointer(e.position);
}

void Slider::onMove(MoveDirection d) {
    const bool alongAxis = horizontal() ? (d == MoveDirection::Left || d == MoveDirection::Right)
                                        : (d == MoveDirection::Up || d == MoveDirection::Down);
    if (!alongAxis || !isInteractable()) {
        Selectable::onMove(d);
        return;
    }
    // The comparison flips the sense for reversed sliders: on RightToLeft, a move right lowers the
    // value.
    const bool increase = (d == MoveDirection::Right || d == MoveDirection::Up) != reversed();
    // A tenth of a small whole-number range would round straight back: in 0..3, 1 + 0.3 becomes 1
    // again.
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    setValue(value_ + (increase ? step : -step));
}

} // namespace dusk::ui
