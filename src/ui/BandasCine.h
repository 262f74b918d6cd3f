/*
 * Declares a letterbox driven by four states, which run from OUT through MOVING_IN, IN and
 * MOVING_OUT back to OUT. Callers start a move or cancel it, and update makes the two transitions
 * that end a slide.
 */
#pragma once

#include <array>
#include <string_view>

#include <glm/vec3.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk {
class SceneObject;
}
namespace dusk::ui {
class RectTransform;
}

// The cinematic letterbox: two black bars that slide in from the top and
// bottom edges around a cutscene and slide out again, 125 canvas units in
// one second.
class BandasCine : public dusk::Component {
    DUSK_COMPONENT(BandasCine)
public:
    // The values double as positions in EnumTraits::names below, so keep both in the same order.
    enum eLetterBoxState { OUT = 0, MOVING_IN = 1, IN = 2, MOVING_OUT = 3 };

    static void describe(dusk::TypeBuilder<BandasCine>& t);

    void awake() override;
    void start() override;
    void update() override;

    void moveInLetterBox();
    void moveOutLetterBox();
    void cancelLetterBox();

    eLetterBoxState state() const { return currentLetterBoxState; }

    dusk::Ref<dusk::SceneObject> myCanvas;
    // Neither bar is a described field; awake looks them up by name under myCanvas.
    dusk::Ref<dusk::ui::RectTransform> topBox;
    dusk::Ref<dusk::ui::RectTransform> bottomBox;

private:
    void showBars(bool shown);
    void place(const glm::vec3& top, const glm::vec3& bottom);
    void slide(float direction);

    eLetterBoxState currentLetterBoxState = OUT;
    glm::vec3 homePositionTop{0.0f}, homePositionBottom{0.0f};
    glm::vec3 viewedPositionTop{0.0f}, viewedPositionBottom{0.0f};
    // This and the distance are read once, in start; later changes do not alter the slide.
    float transitionTimeInSeconds = 1.0f;
    float movementAmountInCanvasUnits = 125.0f;
    glm::vec3 transitionStepSize{0.0f, 125.0f, 0.0f};
};

namespace dusk {
template <>
struct EnumTraits<BandasCine::eLetterBoxState> {
    static constexpr std::array<std::string_view, 4> names{"OUT", "MOVING_IN", "IN", "MOVING_OUT"};
};
} // namespace dusk
