#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk {
class Camera;
class Transform;
}

// Puts `waypoint` where the menu camera looks at the horizontal viewport
// position `derecha` (0 left .. 1 right), `distancia` in front of it: the
// showcase creature's route point beside the buttons.
class RaycastMenu : public dusk::Component {
    DUSK_COMPONENT(RaycastMenu)
public:
    static void describe(dusk::TypeBuilder<RaycastMenu>& t);

    void start() override;

    dusk::Ref<dusk::Camera> cam;
    float distancia = 5.0f;
    float derecha = 0.5f;
    dusk::Ref<dusk::Transform> waypoint;
};
