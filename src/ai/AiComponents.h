#pragma once

namespace dusk {
class ComponentRegistry;
}

// Makes the creature's components known to scene files.
void registerAiComponents(dusk::ComponentRegistry& registry);
