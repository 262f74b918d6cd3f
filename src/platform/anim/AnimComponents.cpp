/*
 * Registers the pose-driving components with the registry passed in, so that scene files can name
 * them.
 */
#include "platform/anim/AnimComponents.h"

#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TimelinePlayer.h"

namespace dusk {

void registerAnimComponents(ComponentRegistry& registry) {
    registry.add<Animator>();
    registry.add<AnimationPlayer>();
    registry.add<TimelinePlayer>();
}

} // namespace dusk
