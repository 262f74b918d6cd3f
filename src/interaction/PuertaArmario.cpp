/*
 * Turns a wardrobe leaf with one coroutine that both public operations start, each with its own
 * yaw. The closed yaw is recorded once at start, in the same space, local or world, that
 * useinternal selects for the turning. The shared busy flag makes a request during a turn be
 * dropped, not queued.
 */
#include "interaction/PuertaArmario.h"

#include "platform/base/MathUtil.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

void PuertaArmario::describe(dusk::TypeBuilder<PuertaArmario>& t) {
    t.field("endRotation", &PuertaArmario::endRotation)
        .field("useinternal", &PuertaArmario::useinternal)
        .operation("Abrir", &PuertaArmario::Abrir)
        .operation("Close", &PuertaArmario::Close);
}

void PuertaArmario::awake() { door = &transform(); }

void PuertaArmario::start() {
    startRotation = dusk::math::wrap360(useinternal ? door->localEulerAngles().y : door->eulerAngles().y);
}

void PuertaArmario::Abrir() { startRoutine(onTouch(endRotation, kTurnSeconds)); }

void PuertaArmario::Close() { startRoutine(onTouch(startRotation, kTurnSeconds)); }

dusk::Routine PuertaArmario::onTouch(float angle, float duration) {
    if (busy) co_return;
    // Pitch and roll are zero in the target, so a leaf that began tilted loses its tilt as it
    // turns.
    const glm::quat target = dusk::math::fromEuler({0.0f, angle, 0.0f});
    const glm::quat from = useinternal ? door->localRotation() : door->rotation();
    busy = true;
    object().setLayer(kTurningLayer);
    // The last blend is taken just short of the end, so the door stops a
    // hair before the exact angle.
    for (float elapsed = 0.0f; elapsed < duration; elapsed += runtime().time().deltaTime()) {
        // The blend runs from the fixed starting rotation, so the fraction covers the whole turn:
        // 0.25 s into a 1 s turn gives 0.25.
        const glm::quat now = dusk::math::lerp(from, target, elapsed / duration);
        if (useinternal) {
            door->setLocalRotation(now);
        } else {
            door->setRotation(now);
        }
        co_await dusk::WaitFrame{};
    }
    busy = false;
    object().setLayer(kRestingLayer);
}
