/*
 * Follows one pointer and turns its offset from the stick's centre into two engine axis values. A
 * press claims the pointer and fixes the centre, drags go through follow, and lifting or disabling
 * writes zero. The centre and knob are kept in canvas units, so input is converted on the way in
 * and paint converts back to screen pixels. The stick is registered with the UiEventSystem while
 * enabled.
 */
#include "platform/ui/TouchJoystick.h"

#include "platform/scene/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PictureAtlas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiPaint.h"

#include <glm/glm.hpp>

namespace dusk::ui {

void TouchJoystick::describe(TypeBuilder<TouchJoystick>& t) {
    describeGraphic(t);
    t.field("range", &TouchJoystick::range)
        .field("deadZone", &TouchJoystick::deadZone)
        .field("floating", &TouchJoystick::floating)
        .field("restPosition", &TouchJoystick::restPosition)
        .field("baseSize", &TouchJoystick::baseSize)
        .field("knobSize", &TouchJoystick::knobSize)
        .field("horizontalAxis", &TouchJoystick::horizontalAxis)
        .field("verticalAxis", &TouchJoystick::verticalAxis);
}

glm::vec2 TouchJoystick::toCanvas(glm::vec2 screenPx) const {
    const auto* rect = getComponent<RectTransform>();
    const Canvas* canvas = rect != nullptr ? rect->canvas() : nullptr;
    return canvas != nullptr ? canvas->screenToCanvas(screenPx) : screenPx;
}

glm::vec2 TouchJoystick::restCentre() const {
    const auto* rect = getComponent<RectTransform>();
    if (rect == nullptr) return glm::vec2(0.0f);
    // restPosition runs from the area's minimum corner: 0.35 of an area 400 wide lies 140 units
    // in.
    return rect->canvasMin() + (rect->canvasMax() - rect->canvasMin()) * restPosition;
}

void TouchJoystick::onPointerDown(const PointerEvent& e) {
    if (held()) return; // a second finger on the stick area is not the stick's
    pointer_ = e.pointerId;
    // Must be set before follow, which measures from it. A floating stick therefore starts at zero
    // offset, while a fixed one can read a value from the first touch.
    centre_ = floating ? toCanvas(e.position) : restCentre();
    follow(e.position);
}

void TouchJoystick::onDrag(const PointerEvent& e) {
    if (e.pointerId == pointer_) follow(e.position);
}

void TouchJoystick::onPointerUp(const PointerEvent& e) {
    // Other fingers lifting must not release the stick.
    if (e.pointerId != pointer_) return;
    pointer_ = kNoPointer;
    knob_ = glm::vec2(0.0f);
    write(glm::vec2(0.0f));
}

void TouchJoystick::onEnable() {
    if (auto* ui = runtime().service<UiEventSystem>()) ui->addStick(this);
}

void TouchJoystick::onDisable() {
    if (auto* ui = runtime().service<UiEventSystem>()) ui->removeStick(this);
    // The stick may be disabled while held, so it lets go of the pointer and zeroes the axes, or
    // the last value would stay in them.
    pointer_ = kNoPointer;
    knob_ = glm::vec2(0.0f);
    write(glm::vec2(0.0f));
}

void TouchJoystick::follow(glm::vec2 screenPx) {
    glm::vec2 offset = toCanvas(screenPx) - centre_;
    // A minimum range and a dead zone capped at 0.99 keep both divisions below away from zero.
    const float r = std::max(range, 1e-3f);
    const float length = glm::length(offset);
    if (length > r) offset *= r / length;
    knob_ = offset;
    const float magnitude = std::min(length / r, 1.0f);
    const float dz = std::clamp(deadZone, 0.0f, 0.99f);
    if (magnitude <= dz || length <= 0.0f) {
        write(glm::vec2(0.0f));
        return;
    }
    // Rescales so the output starts from 0 at the dead zone's edge instead of jumping. With range
    // 70 and dead zone 0.12, an offset of 42 gives 0.6, then (0.6 - 0.12) / 0.88 = about 0.55 in
    // the thumb's direction.
    write(offset / glm::length(offset) * ((magnitude - dz) / (1.0f - dz)));
}

void TouchJoystick::write(glm::vec2 v) {
    value_ = v;
    EngineInput& input = runtime().input();
    // A resolved id is kept, so changing the axis name afterwards has no effect on this stick.
    if (horizontalId_ < 0) horizontalId_ = input.axisId(horizontalAxis);
    if (verticalId_ < 0) verticalId_ = input.axisId(verticalAxis);
    input.setAxis(horizontalId_, v.x);
    input.setAxis(verticalId_, v.y);
}

void TouchJoystick::paint(UiPaint& p, const UiNode& node) const {
    if (p.atlas == nullptr || !p.atlas->texture()) return;
    const Canvas* canvas = node.rect->canvas();
    if (canvas == nullptr) return;
    // Once released, the stick is drawn back at rest, whatever centre_ still holds.
    const glm::vec2 centre = held() ? centre_ : restCentre();
    auto square = [&](glm::vec2 c, float size) {
        const glm::vec2 s = canvas->canvasToScreen(c);
        const float half = size * 0.5f * p.scale;
        return Rect{s.x - half, s.y - half, half * 2.0f, half * 2.0f};
    };
    glm::vec4 c = paintColour(node.alpha);
    c.a *= held() ? 0.85f : 0.45f;
    const TextureHandle tex = p.atlas->texture();
    // Drawn back to front: a faint disc, its ring, then the knob on top.
    p.batch.image(square(centre, baseSize), tex, {c.r, c.g, c.b, c.a * 0.15f}, p.atlas->region(Picture::Circle).uv);
    p.batch.image(square(centre, baseSize), tex, c, p.atlas->region(Picture::Ring).uv);
    p.batch.image(square(centre + knob_, knobSize), tex, c, p.atlas->region(Picture::Circle).uv);
}

} // namespace dusk::ui
