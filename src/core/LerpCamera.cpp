/*
 * Moves the cached transform to a target's pose, one step per frame. SoyLerHacia supplies the
 * default duration, MoveToPosition swaps the running routine and flight does the blending. awake
 * has to set miTrans first, because flight dereferences it.
 */
#include "core/LerpCamera.h"

#include "platform/base/MathUtil.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace {
constexpr const char* kFlight = "MoveToPosition";
}

void LerpCamera::describe(dusk::TypeBuilder<LerpCamera>& t) {
    t.field("posMascaras", &LerpCamera::posMascaras)
        .field("posSettings", &LerpCamera::posSettings)
        .field("posPartida", &LerpCamera::posPartida)
        .field("tiempo", &LerpCamera::tiempo)
        .operation("SoyLerHacia", &LerpCamera::SoyLerHacia);
}

void LerpCamera::SoyLerHacia(dusk::Transform* destino) { MoveToPosition(destino, tiempo); }

void LerpCamera::MoveToPosition(dusk::Transform* newLocalTarget, float time) {
    // A null target returns before the stop, so a flight under way carries on.
    if (newLocalTarget == nullptr) return;
    stopRoutine(kFlight);
    startRoutine(kFlight, flight(newLocalTarget, time));
}

dusk::Routine LerpCamera::flight(dusk::Ref<dusk::Transform> target, float time) {
    dusk::Transform& me = *miTrans;
    if (time <= 0.0f && target) me.setPositionAndRotation(target->position(), target->rotation());
    const glm::vec3 startPosition = me.position();
    const glm::quat startRotation = me.rotation();
    float elapsed = 0.0f;
    // The target is read again each frame, so a moving station is followed, and the loop ends if
    // it is gone. With time 1 and frames of 0.25 the blend is 0.25, 0.5, 0.75, then the exact
    // pose.
    while (time > elapsed && target) {
        elapsed += runtime().time().deltaTime();
        const float t = dusk::math::clamp01(elapsed / time);
        if (t >= 1.0f) {
            me.setPositionAndRotation(target->position(), target->rotation());
        } else {
            me.setPositionAndRotation(glm::mix(startPosition, target->position(), t),
                                      dusk::math::slerp(startRotation, target->rotation(), t));
        }
        co_await dusk::WaitEndOfFrame{};
    }
}
