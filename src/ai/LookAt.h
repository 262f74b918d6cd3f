#pragma once

#include <glm/glm.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace dusk {
class Animator;
}

// Beside an Animator: turns the body, head and eyes toward a point at the
// head's height, the gaze swinging round at most a turn a second and the
// look fading in and out over the heat and cool times.
class LookAt : public dusk::Component {
    DUSK_COMPONENT(LookAt)
public:
    // Degrees the gaze may swing in a second (6.28 radians).
    static constexpr float kGazeTurnRate = 6.28f * 180.0f / 3.14159265f;
    static constexpr float kBodyWeight = 0.2f;
    static constexpr float kHeadWeight = 0.5f;
    static constexpr float kEyesWeight = 0.7f;
    static constexpr float kClampWeight = 0.5f;

    static void describe(dusk::TypeBuilder<LookAt>& t);

    void start() override;
    void update() override;

    // Authored.
    dusk::Ref<dusk::Transform> head;
    float lookAtCoolTime = 0.2f;
    float lookAtHeatTime = 0.2f;
    bool looking = true;

    glm::vec3 lookAtTargetPosition{0.0f};
    glm::vec3 lookAtPosition{0.0f};
    dusk::Ref<dusk::Animator> anim;
    float lookAtWeight = 0.0f;
};
