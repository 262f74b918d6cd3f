#pragma once

namespace dusk {
class ComponentRegistry;
}

// Makes the interactable objects, the inventory, put-back spots, docks and
// event triggers known to scene files.
void registerInteractionComponents(dusk::ComponentRegistry& registry);
