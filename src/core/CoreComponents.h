#pragma once

namespace dusk {
class ComponentRegistry;
}

// Makes the core, input and player components known to scene files.
void registerCoreComponents(dusk::ComponentRegistry& registry);
