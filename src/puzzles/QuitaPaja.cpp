/*
 * Shrinks a pile step by step while the player is held still. ReduceMonton takes one use off and
 * begins the cutscene, FabriCando prepares the bar and starts ScaleDownAnimation, and that routine
 * ends the cutscene when the pile has reached its new size. The busy flag spans the whole
 * animation, so uses made meanwhile are ignored and don't count.
 */
#include "puzzles/QuitaPaja.h"

#include <algorithm>

#include "interaction/InteractionManagerScript.h"
#include "platform/base/Log.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "puzzles/FillBar.h"

void QuitaPaja::describe(dusk::TypeBuilder<QuitaPaja>& t) { t.operation("ReduceMonton", &QuitaPaja::ReduceMonton); }

void QuitaPaja::start() { fillDoor = fill_bar::hudBar(); }

void QuitaPaja::ReduceMonton() {
    // Without the HUD's bar there is no animation to end the freeze, so the
    // use is ignored before the player is suspended.
    if (busy || numTaps <= 0 || !fillDoor) return;
    numTaps -= 1;
    if (auto* interaction = veldrift::InteractionManagerScript::Instance()) interaction->BeginCutscene(false);
    FabriCando();
}

void QuitaPaja::FabriCando() {
    busy = true;
    fill_bar::show(fillDoor, true);
    // The last use may have left a hide pending for 1.5 s; without this it could blank the bar in
    // the middle of the new animation.
    stopRoutine("QuitaSlider");
    startRoutine("ScaleDownAnimation", ScaleDownAnimation(1.0f));
    dusk::Log::message("Empieza fabrica aqui" + std::to_string(numTaps));
}

dusk::Routine QuitaPaja::ScaleDownAnimation(float time) {
    float i = 0.0f;
    // The time must not be zero. With 1.0 the rate is 1, so i grows by the elapsed seconds and the
    // loop lasts about a second.
    const float rate = 1.0f / time;
    if (auto* bar = fillDoor.get()) bar->setFillAmount(0.0f);
    const glm::vec3 from = transform().localScale();
    // numTaps is already lowered, so the first use aims at 9 / 10 = 0.9 of unit scale and the
    // tenth at 0. The cast keeps the division from being an integer one.
    const glm::vec3 to = glm::vec3(1.0f) * (static_cast<float>(numTaps) / kUses);
    while (i < 1.0f) {
        i += runtime().time().deltaTime() * rate;
        if (auto* bar = fillDoor.get()) bar->setFillAmount(bar->fillAmount() + i);
        transform().setLocalScale(from + (to - from) * std::clamp(i, 0.0f, 1.0f));
        co_await dusk::WaitFrame{};
    }
    // Set exactly, so rounding in the blend can't carry over into the start size of the next use.
    transform().setLocalScale(to);
    busy = false;
    if (auto* interaction = veldrift::InteractionManagerScript::Instance()) interaction->EndCutscene(true);
    // A pile of no size keeps no collider: the ray can no longer find it.
    if (auto* sphere = getComponent<dusk::SphereCollider>()) sphere->setEnabled(numTaps > 0);
    // Reached with zero only once, since ReduceMonton refuses further uses from then on.
    if (numTaps == 0) dusk::events::puzzleSolved(runtime().journal(), object().name());
    const dusk::ui::Image* bar = fillDoor.get();
    if (bar != nullptr && bar->fillAmount() != 0.0f) {
        startRoutine("QuitaSlider", fill_bar::hideLater(fillDoor));
    } else {
        fill_bar::show(fillDoor, false);
    }
}
