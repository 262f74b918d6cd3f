#pragma once

namespace dusk {
class ComponentRegistry;
}

// Registers the HUD's component types for scene files.
void registerHudComponents(dusk::ComponentRegistry& registry);
