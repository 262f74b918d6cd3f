#pragma once

namespace dusk {
class ComponentRegistry;
// The animation components scenes may name: Animator, AnimationPlayer, TimelinePlayer.
void registerAnimComponents(ComponentRegistry& registry);
} // namespace dusk
