/*
 * Builds a small scene with a player and a camera for the camera tests and steps its time in
 * frames of a sixtieth of a second. The constructor sets up both objects while they are inactive,
 * activates them and initializes the controller, so a test starts with looking allowed. Tests
 * inherit from it and use its pointers, which refer to objects of the runtime held here.
 */
#pragma once

#include "core/CamController.h"
#include "core/CoreComponents.h"
#include "core/VeliPlayer.h"
#include "platform/scene/Runtime.h"

namespace veldrift::test {

// A player (root with an eye point 1.6 up) and a camera object carrying the
// camera, its controller and its shake, wired as the game's templates do.
class CameraFixture {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    CameraFixture() {
        registerCoreComponents(registry);
        dusk::SceneObject* root = runtime.createObject("Player");
        root->setActive(false);
        eyes = &runtime.createObject("Eyes", &root->transform())->transform();
        eyes->setLocalPosition({0.0f, 1.6f, 0.0f});
        root->addComponent<VeliPlayer>()->Eyes = eyes;
        root->setActive(true);
        player = &root->transform();

        cameraObject = runtime.createObject("MainCamera");
        cameraObject->setActive(false);
        camera = cameraObject->addComponent<dusk::Camera>();
        // Not 60, so a test can tell that the controller sets the field of view itself.
        camera->fieldOfView = 45.0f;
        cam = cameraObject->addComponent<CamController>();
        shake = cameraObject->addComponent<dusk::CameraShake>();
        shake->setEnabled(false);
        cam->mCamera = camera;
        pickup = runtime.createObject("PickupCamera", &cameraObject->transform())->addComponent<dusk::Camera>();
        cam->camPickup = pickup;
        cameraObject->setActive(true);
        cam->Inicializa();
        cam->canLook = true;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.frame(kFrame);
    }
    // Adding a half rounds to the nearest frame; plain truncation could lose one when the division
    // falls just short of a whole number.
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
    dusk::Transform& camTransform() const { return cameraObject->transform(); }

    dusk::ComponentRegistry registry;
    // Declared after the registry it refers to, and so destroyed before it.
    dusk::Runtime runtime{registry};
    dusk::Transform* player = nullptr;
    dusk::Transform* eyes = nullptr;
    dusk::SceneObject* cameraObject = nullptr;
    dusk::Camera* camera = nullptr;
    dusk::Camera* pickup = nullptr;
    CamController* cam = nullptr;
    dusk::CameraShake* shake = nullptr;
};

} // namespace veldrift::test
