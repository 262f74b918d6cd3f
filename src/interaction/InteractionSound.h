#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace dusk {
class Runtime;
}

namespace veldrift {

// Named sounds of the interactable objects, at full volume. An empty name
// (a sound the scene left unset) and a run without audio play nothing.
void playSound(dusk::Runtime& runtime, std::string_view sound);
void playSoundAt(dusk::Runtime& runtime, std::string_view sound, const glm::vec3& position);

} // namespace veldrift
