#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "platform/physics/Physics.h"

class StateController;

// The creature's rays into the scene's physics: from a point toward a
// target, a fixed length, ignoring the layers of `ignoredLayers`.
class SightRay {
public:
    static std::optional<dusk::RaycastHit> toward(const StateController& controller, const glm::vec3& from,
                                                  const glm::vec3& target, float length, std::uint32_t ignoredLayers);
    // The creature's eye point (its own position when it has no eyes).
    static glm::vec3 eyePoint(const StateController& controller);
    static glm::vec3 eyeForward(const StateController& controller);
    static bool hitsLayer(const std::optional<dusk::RaycastHit>& hit, int layer);
    static bool hitsTag(const std::optional<dusk::RaycastHit>& hit, const char* tag);
};
