#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk {
class Transform;
}

// The cinematic camera driver: while it is on, the player's camera leaves
// the player and sees through `rig`, the camera object the cinematics'
// timelines move; a clip can change the lens through SetFieldOfView. The
// game manager hands the camera back to the player when play resumes.
class CineBrain : public dusk::Component {
    DUSK_COMPONENT(CineBrain)
public:
    static void describe(dusk::TypeBuilder<CineBrain>& t);

    void onEnable() override;
    void lateUpdate() override;

    void SetFieldOfView(float degrees) { fieldOfView = degrees; }

    dusk::Ref<dusk::Transform> rig;
    float fieldOfView = 50.0f;
};
