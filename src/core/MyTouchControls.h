#pragma once

#include <limits>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Singleton.h"

namespace dusk::ui {
class Text;
}

// An arrow-button pad: its MyVirtualButtons press and release the four
// arrows, which hold a horizontal and a vertical value in -1..1. It lives
// across scene loads; a second copy removes itself.
class MyTouchControls : public dusk::Component, public dusk::Singleton<MyTouchControls> {
    DUSK_COMPONENT(MyTouchControls)
public:
    static void describe(dusk::TypeBuilder<MyTouchControls>& t);

    void awake() override;
    void update() override;

    void leftArrowDown() { horizontal = -1.0f; }
    void rightArrowDown() { horizontal = 1.0f; }
    void leftArrowUp() { horizontal = 0.0f; }
    void rightArrowUp() { horizontal = 0.0f; }
    void upArrowDown() { vertical = 1.0f; }
    void downArrowDown() { vertical = -1.0f; }
    void upArrowUp() { vertical = 0.0f; }
    void downArrowUp() { vertical = 0.0f; }

    float Horizontal() const { return horizontal; }
    float Vertical() const { return vertical; }

    dusk::Ref<dusk::ui::Text> debugText;
    float horizontal = 0.0f;
    float vertical = 0.0f;

private:
    // The values the text shows; NaN until it is first written.
    float shownHorizontal_ = std::numeric_limits<float>::quiet_NaN();
    float shownVertical_ = std::numeric_limits<float>::quiet_NaN();
};
