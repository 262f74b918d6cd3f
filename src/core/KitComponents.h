#pragma once

namespace dusk {
class ComponentRegistry;
}

// The player's kit and the HUD's touch controls: the flashlight, the
// shotgun, the action buttons, the arrow pad, the safe-area panel and the
// frame readout.
void registerKitComponents(dusk::ComponentRegistry& registry);
