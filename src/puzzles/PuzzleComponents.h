#pragma once

namespace dusk {
class ComponentRegistry;
}

// The puzzle and side-quest components scenes may name.
void registerPuzzleComponents(dusk::ComponentRegistry& registry);
