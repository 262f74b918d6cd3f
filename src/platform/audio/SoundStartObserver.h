#pragma once

#include <glm/vec3.hpp>

namespace dusk {

struct SoundGroup;

// Told whenever a sound really starts (a delayed one when its delay ends),
// with where it plays; the captions of the HUD listen here.
class SoundStartObserver {
public:
    virtual ~SoundStartObserver() = default;
    virtual void soundStarted(const SoundGroup& sound, bool spatial, glm::vec3 position) = 0;
};

} // namespace dusk
