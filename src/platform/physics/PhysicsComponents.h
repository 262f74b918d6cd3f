#pragma once

namespace dusk {

class ComponentRegistry;

// The collider, body and character components scene files may name.
void registerPhysicsComponents(ComponentRegistry& registry);

} // namespace dusk
