/*
 * Slides two bars between a home position and a viewed position, one frame at a time. awake finds
 * the bars under the canvas and start derives both positions and the speed from where the bars
 * were laid out, so start has to run before the first move. The move calls only show the bars, put
 * them at their starting point and set the state; update does the sliding and settles the state at
 * the end.
 */
#include "ui/BandasCine.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/ChildParts.h"

void BandasCine::describe(dusk::TypeBuilder<BandasCine>& t) {
    t.field("myCanvas", &BandasCine::myCanvas)
        .field("transitionTimeInSeconds", &BandasCine::transitionTimeInSeconds)
        .field("movementAmountInCanvasUnits", &BandasCine::movementAmountInCanvasUnits)
        .operation("moveInLetterBox", &BandasCine::moveInLetterBox)
        .operation("moveOutLetterBox", &BandasCine::moveOutLetterBox)
        .operation("cancelLetterBox", &BandasCine::cancelLetterBox);
}

void BandasCine::awake() {
    if (myCanvas) {
        topBox = dusk::Ref<dusk::ui::RectTransform>(veldrift::onChild<dusk::ui::RectTransform>(myCanvas->transform(), "TopBox"));
        bottomBox =
            dusk::Ref<dusk::ui::RectTransform>(veldrift::onChild<dusk::ui::RectTransform>(myCanvas->transform(), "BottomBox"));
    }
    if (!myCanvas || !topBox || !bottomBox) {
        dusk::Log::error("BandasCine '" + object().name() +
                         "':: a letterbox canvas element is missing (the canvas, its TopBox or its BottomBox).");
    }
}

void BandasCine::start() {
    // awake has logged the missing part already; the positions stay at zero.
    if (!topBox || !bottomBox) return;
    homePositionTop = glm::vec3(topBox->anchoredPosition, 0.0f);
    homePositionBottom = glm::vec3(bottomBox->anchoredPosition, 0.0f);
    // The top bar comes down and the bottom bar goes up by the same amount. With 125 units, a top
    // bar at home y 100 is viewed at -25.
    viewedPositionTop = homePositionTop - glm::vec3(0.0f, movementAmountInCanvasUnits, 0.0f);
    viewedPositionBottom = homePositionBottom + glm::vec3(0.0f, movementAmountInCanvasUnits, 0.0f);
    // Speed in units per second: 125 units over 1 second gives 125, so a frame of 0.02 seconds
    // moves a bar 2.5 units.
    transitionStepSize = glm::vec3(0.0f, std::abs(homePositionTop.y - viewedPositionTop.y) / transitionTimeInSeconds, 0.0f);
}

void BandasCine::moveInLetterBox() {
    showBars(true);
    // Restarts from home even if a slide is under way, so the bars jump there first.
    place(homePositionTop, homePositionBottom);
    currentLetterBoxState = MOVING_IN;
}

void BandasCine::moveOutLetterBox() {
    showBars(true);
    place(viewedPositionTop, viewedPositionBottom);
    currentLetterBoxState = MOVING_OUT;
}

void BandasCine::cancelLetterBox() {
    showBars(false);
    currentLetterBoxState = OUT;
}

void BandasCine::update() {
    if (!topBox || !bottomBox) return;
    if (currentLetterBoxState == MOVING_IN) {
        slide(-1.0f);
        // Only the top bar is tested, since both cover the same distance at the same speed. The
        // last step may overshoot, so both are then put exactly on their targets.
        if (topBox->anchoredPosition.y <= viewedPositionTop.y) {
            place(viewedPositionTop, viewedPositionBottom);
            currentLetterBoxState = IN;
        }
    } else if (currentLetterBoxState == MOVING_OUT) {
        slide(1.0f);
        if (topBox->anchoredPosition.y >= homePositionTop.y) {
            place(homePositionTop, homePositionBottom);
            // Hides the bars once they are home and sets the state to OUT, which ends the slide.
            cancelLetterBox();
        }
    }
}

// The top bar moves along `direction` (down is -1), the bottom bar the other way.
void BandasCine::slide(float direction) {
    const float step = transitionStepSize.y * runtime().time().deltaTime();
    topBox->anchoredPosition.y += direction * step;
    bottomBox->anchoredPosition.y -= direction * step;
}

// Checks each bar on its own, because the move calls get here even when awake found a part
// missing.
void BandasCine::place(const glm::vec3& top, const glm::vec3& bottom) {
    if (topBox) topBox->anchoredPosition = glm::vec2(top);
    if (bottomBox) bottomBox->anchoredPosition = glm::vec2(bottom);
}

void BandasCine::showBars(bool shown) {
    if (myCanvas) myCanvas->setActive(shown);
    if (topBox) topBox->object().setActive(shown);
    if (bottomBox) bottomBox->object().setActive(shown);
}
