#pragma once

#include "platform/scene/ComponentRegistry.h"

#include <array>

namespace dusk {

class RenderWorld;

enum class LightType { Point, Spot };

template <>
struct EnumTraits<LightType> {
    static constexpr std::array<std::string_view, 2> names{"Point", "Spot"};
};

// A light at its object's position; a spot shines along the object's
// forward axis. The renderer has one spot light, the flashlight: the first
// enabled spot is it. Colours are sRGB; intensity scales them in linear light.
class Light : public Component {
    DUSK_COMPONENT(Light)
public:
    static void describe(TypeBuilder<Light>& t);

    void onEnable() override;
    void onDisable() override;

    LightType type = LightType::Point;
    glm::vec3 colour{1.0f};
    float intensity = 1.0f;
    float range = 5.0f;
    float spotAngle = 50.0f;  // whole cone, degrees
    float softness = 0.45f;   // share of the half-angle over which the cone's edge fades

private:
    RenderWorld* world_ = nullptr;
};

} // namespace dusk
