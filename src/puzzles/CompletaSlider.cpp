/*
 * Counts taps on a stuck door and mirrors the count on the shared HUD bar. Each TapSuma cancels
 * the pending hide, lowers numTaps, redraws the bar and schedules a new hide; once the count is at
 * zero, ActionDone opens the door.
 */
#include "puzzles/CompletaSlider.h"

#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "puzzles/FillBar.h"

void CompletaSlider::describe(dusk::TypeBuilder<CompletaSlider>& t) {
    t.operation("TapSuma", &CompletaSlider::TapSuma);
}

void CompletaSlider::start() { fillDoor = fill_bar::hudBar(); }

void CompletaSlider::TapSuma() {
    // With ten taps, the first leaves 9 and a fill of 0.9, the tenth leaves 0 and hides the bar at
    // once, and the eleventh opens the door. Later taps return without effect.
    if (numTaps != 0) {
        stopRoutine("QuitaSlider");
        numTaps -= 1;
        dusk::Log::message("Presionado " + std::to_string(numTaps));
    } else {
        if (completed) return;
        ActionDone();
    }
    const float fill = static_cast<float>(numTaps) * 0.1f;
    if (auto* bar = fillDoor.get()) bar->setFillAmount(fill);
    fill_bar::show(fillDoor, true);
    if (fill != 0.0f) {
        startRoutine("QuitaSlider", fill_bar::hideLater(fillDoor));
    } else {
        fill_bar::show(fillDoor, false);
    }
}

void CompletaSlider::ActionDone() {
    completed = true;
    dusk::Log::message("Completado " + std::to_string(numTaps));
    if (auto* animator = getComponent<dusk::Animator>()) animator->Play("doorOpen");
    object().setLayer(0);
    dusk::events::puzzleSolved(runtime().journal(), object().name());
}
