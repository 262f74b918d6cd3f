/*
 * Samples a clip's tracks into a pose, leaving channels without a track untouched.
 */
#include "platform/anim/AnimationClip.h"

namespace dusk {

void AnimationClip::sample(float clipTime, glm::vec4* pose) const {
    for (const Track& track : tracks) track.curve.sample(clipTime, &pose[track.channel].x);
}

} // namespace dusk
