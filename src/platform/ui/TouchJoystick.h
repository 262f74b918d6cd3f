#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

#include <glm/vec2.hpp>

#include <string>

namespace dusk::ui {

// The on-screen thumb stick. Its element is the touch area (the left part
// of the screen); the stick rests at restPosition (a fraction of the area)
// and, when floating, jumps to where the thumb lands. The thumb's offset
// from the stick's centre, over `range` canvas units, gives a value inside
// the unit circle; below deadZone (a fraction of the range) it reads 0, and
// above it the rest of the travel is spread over 0..1. The value goes to
// the engine axes (x right, y up), and back to 0 when the thumb lifts;
// while the thumb is down it is written again at every input poll, over
// whatever the device layer wrote there.
class TouchJoystick : public Graphic, public PointerHandler {
    DUSK_COMPONENT_OF(TouchJoystick, Graphic)
public:
    static void describe(TypeBuilder<TouchJoystick>& t);

    float range = 70.0f;
    float deadZone = 0.12f;
    bool floating = true;
    glm::vec2 restPosition{0.35f, 0.35f};
    float baseSize = 170.0f;
    float knobSize = 76.0f;
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";

    glm::vec2 value() const { return value_; }
    bool held() const { return pointer_ != kNoPointer; }

    void onEnable() override;
    void onDisable() override;
    void writeIfHeld() {
        if (held()) write(value_);
    }
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void paint(UiPaint& paint, const UiNode& node) const override;

private:
    static constexpr int kNoPointer = -1000;
    glm::vec2 toCanvas(glm::vec2 screenPx) const;
    glm::vec2 restCentre() const;
    void follow(glm::vec2 screenPx);
    void write(glm::vec2 v);

    int pointer_ = kNoPointer;
    glm::vec2 centre_{0.0f}; // canvas units, while held
    glm::vec2 knob_{0.0f};   // thumb offset from the centre, clamped to the range
    glm::vec2 value_{0.0f};
    int horizontalId_ = -1, verticalId_ = -1;
};

} // namespace dusk::ui
