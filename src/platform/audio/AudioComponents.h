#pragma once

namespace dusk {
class ComponentRegistry;
// The audio components scenes may name.
void registerAudioComponents(ComponentRegistry& registry);
} // namespace dusk
