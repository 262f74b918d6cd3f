/*
 * Fades a panel by running one named routine over its canvas group. The public fade methods stop
 * the routine, set the group's input flags and start a new run through SubeFade(). The routine
 * then moves the alpha frame by frame and settles the final state.
 */
#include "ui/UIEffects.h"

#include "platform/scene/Routine.h"
#include "platform/scene/Runtime.h"

#include <algorithm>

namespace {

constexpr const char* kFadeRoutine = "SubeFade";

dusk::Routine fade(dusk::Runtime& runtime, dusk::Ref<dusk::ui::CanvasGroup> group, float alphaStart,
                   float alphaFinish, float time, bool quitado) {
    // The alpha follows the elapsed share of the time: from 0 to 1 over 0.5 seconds, t = 0.2 gives
    // 0.4. A time of zero or less skips the loop and goes straight to the final state.
    for (float t = 0.0f; t < time; t += runtime.time().deltaTime()) {
        // Tested again each frame, because the group can disappear while the routine waits.
        if (!group) co_return;
        group->setAlpha(alphaStart + std::clamp(t / time, 0.0f, 1.0f) * (alphaFinish - alphaStart));
        co_await dusk::WaitFrame{};
    }
    if (!group) co_return;
    group->interactable = !quitado;
    // The loop ends before writing the end value, so it is set exactly here.
    group->setAlpha(alphaFinish);
}

} // namespace

void UIEffects::describe(dusk::TypeBuilder<UIEffects>& t) {
    t.field("canvasGroup", &UIEffects::canvasGroup)
        .field("desactiva", &UIEffects::desactiva)
        .operation("DoFadeIn", &UIEffects::DoFadeIn)
        .operation("DoFadeOut", &UIEffects::DoFadeOut)
        .operation("CreaFadeMan", &UIEffects::CreaFadeMan)
        .operation("TotalBlack", &UIEffects::TotalBlack);
}

void UIEffects::awake() {
    if (!canvasGroup) canvasGroup = dusk::Ref<dusk::ui::CanvasGroup>(getComponent<dusk::ui::CanvasGroup>());
}

void UIEffects::start() {
    if (!desactiva || !canvasGroup) return;
    canvasGroup->setAlpha(0.0f);
    canvasGroup->blocksPointers = false;
    canvasGroup->interactable = false;
}

void UIEffects::DoFadeIn() {
    stopRoutine(kFadeRoutine);
    if (canvasGroup) {
        canvasGroup->blocksPointers = true;
        canvasGroup->interactable = true;
    }
    SubeFade(0.0f, 1.0f, kFadeTime, false);
}

void UIEffects::DoFadeOut() { DoCustomFade(1.0f, 0.0f, kFadeTime, true); }

// Pointers pass through from the first frame. `quitado` acts only when the fade completes, making
// the group non-interactable.
void UIEffects::DoCustomFade(float alphaini, float alphaout, float time, bool quitado) {
    stopRoutine(kFadeRoutine);
    if (canvasGroup) {
        canvasGroup->blocksPointers = false;
        canvasGroup->interactable = true;
    }
    SubeFade(alphaini, alphaout, time, quitado);
}

void UIEffects::CreaFadeMan() {
    if (canvasGroup) canvasGroup->setAlpha(canvasGroup->alpha() + 0.1f);
}

void UIEffects::TotalBlack() {
    // A fade left running would overwrite the full alpha on its next step.
    stopRoutine(kFadeRoutine);
    if (canvasGroup) canvasGroup->setAlpha(1.0f);
}

void UIEffects::SubeFade(float alphaStart, float alphaFinish, float time, bool quitado) {
    // A panel without a group has nothing to fade.
    if (!canvasGroup) return;
    startRoutine(kFadeRoutine, fade(runtime(), canvasGroup, alphaStart, alphaFinish, time, quitado));
}

