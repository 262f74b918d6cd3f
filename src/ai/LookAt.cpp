/*
 * Keeps a gaze point and a weight and hands both to the Animator each frame. start aims the gaze
 * along the object's forward; update then swings it toward the target and fades the weight with
 * the looking flag.
 */
#include "ai/LookAt.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/MathUtil.h"
#include "platform/scene/Runtime.h"

void LookAt::describe(dusk::TypeBuilder<LookAt>& t) {
    t.field("head", &LookAt::head)
        .field("lookAtCoolTime", &LookAt::lookAtCoolTime)
        .field("lookAtHeatTime", &LookAt::lookAtHeatTime)
        .field("looking", &LookAt::looking)
        .field("lookAtTargetPosition", &LookAt::lookAtTargetPosition);
}

void LookAt::start() {
    if (!head) {
        dusk::Log::error("No head transform - LookAt disabled");
        setEnabled(false);
        return;
    }
    anim = dusk::Ref<dusk::Animator>(getComponent<dusk::Animator>());
    lookAtTargetPosition = head->position() + transform().forward();
    lookAtPosition = lookAtTargetPosition;
}

// Runs before the animation step poses the bones and turns them.
void LookAt::update() {
    if (!head) return;
    const float dt = runtime().time().deltaTime();
    const glm::vec3 from = head->position();
    // The target's own height is overwritten, so callers steer the gaze only sideways.
    lookAtTargetPosition.y = from.y;
    lookAtPosition = from + dusk::math::rotateTowards(lookAtPosition - from, lookAtTargetPosition - from,
                                                      kGazeTurnRate * dt);
    const float goal = looking ? 1.0f : 0.0f;
    const float fade = goal > lookAtWeight ? lookAtHeatTime : lookAtCoolTime;
    // With a fade time of 0.2 and a frame of 0.02 seconds the weight moves by 0.1, ten frames for
    // a full fade. A time of zero jumps straight to the goal and avoids the division.
    lookAtWeight = fade > 0.0f ? dusk::math::moveTowards(lookAtWeight, goal, dt / fade) : goal;
    if (!anim) return;
    anim->setLookAtWeights({lookAtWeight, kBodyWeight, kHeadWeight, kEyesWeight, kClampWeight});
    anim->setLookAtPosition(lookAtPosition);
}
