#pragma once

namespace dusk {
class ComponentRegistry;
}

// The reward components scenes may name.
void registerRewardComponents(dusk::ComponentRegistry& registry);
