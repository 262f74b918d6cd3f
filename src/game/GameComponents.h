#pragma once

namespace dusk {
class ComponentRegistry;
}

// The game-flow components scenes may name.
void registerGameComponents(dusk::ComponentRegistry& registry);
