#pragma once

#include <glm/vec3.hpp>

namespace dusk {

// Colours are sRGB as authored; intensities multiply them in linear light.
// Lights fall off with distance as 1 / (1 + d^2), windowed to reach exactly
// zero at their range.

struct PointLight {
    glm::vec3 position{0.0f};
    glm::vec3 colour{1.0f};
    float intensity = 1.0f;
    float range = 5.0f;
};

// The flashlight: a cone with a soft edge.
struct SpotLight {
    bool enabled = false;
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 colour{1.0f};
    float intensity = 1.0f;
    float range = 12.0f;
    float angle = 50.0f;     // whole cone, degrees
    float softness = 0.45f;  // share of the half-angle over which the edge fades (0 = hard)
};

enum class FogMode { Off, Exponential, ExponentialSquared };

struct Fog {
    FogMode mode = FogMode::Off;
    float density = 0.05f;
    glm::vec3 colour{0.0f};
};

} // namespace dusk
