#pragma once

namespace dusk {
class ComponentRegistry;
}

// Registers the UI toolkit's component types for scene files.
void registerUiComponents(dusk::ComponentRegistry& registry);
