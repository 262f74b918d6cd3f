#pragma once

#include "platform/render/Lights.h"
#include "platform/scene/ComponentRegistry.h"

#include <array>

namespace dusk {

class RenderWorld;

template <>
struct EnumTraits<FogMode> {
    static constexpr std::array<std::string_view, 3> names{"Off", "Exponential", "ExponentialSquared"};
};

// A scene's light that is everywhere, its background and its fog. One per
// scene; game code switches `fog` and sets `fogDensity` during play.
class RenderSettings : public Component {
    DUSK_COMPONENT(RenderSettings)
public:
    static void describe(TypeBuilder<RenderSettings>& t);

    void onEnable() override;
    void onDisable() override;

    // The settings of the running scene, or null.
    static RenderSettings* current(Runtime& runtime);

    glm::vec3 ambientColour{0.03f, 0.035f, 0.05f}; // sRGB
    glm::vec3 backgroundColour{0.0f};               // sRGB, behind everything when there is no fog
    bool fog = false;
    FogMode fogMode = FogMode::Exponential;         // the curve used while `fog` is on
    float fogDensity = 0.05f;
    glm::vec3 fogColour{0.0f};

private:
    RenderWorld* world_ = nullptr;
};

} // namespace dusk
