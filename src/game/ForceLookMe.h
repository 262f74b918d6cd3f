#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/ComponentRegistry.h"

// A point of interest that takes the player's camera for a moment: after a
// short delay the gaze slides from where the player looked to this point and
// holds there; when the time is up the cutscene ends and the point switches
// itself off.
class ForceLookMe : public dusk::Component {
    DUSK_COMPONENT(ForceLookMe)
public:
    static void describe(dusk::TypeBuilder<ForceLookMe>& t);

    void update() override;

    void forceLookAt(float gazeDurationInSeconds, float focusChangeLerpFactor, float delayInSeconds);

    float gazeCounter = 0.0f;
    glm::vec3 currentFocusPosition{0.0f};
    float focusLerpFactor = 5.0f;
    float delayCounter = 0.0f;
};
