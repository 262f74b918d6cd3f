/*
 * Moves the parentless objects tagged "Player" in the active scene to a given spot, then aims the
 * view through the camera controller, or the first camera by depth where there is no controller.
 */
#include "PlayerView.h"

#include "core/CamController.h"
#include "platform/base/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

void placePlayerView(dusk::Runtime& runtime, const glm::vec3& feet, float yaw, float pitch) {
    for (const auto& o : runtime.activeScene().objects()) {
        if (!o->compareTag("Player") || o->transform().parent() != nullptr) continue;
        // The root may sit above the feet (a capsule's centre): keep that offset.
        dusk::Transform& root = o->transform();
        const dusk::Transform* feetPoint = root.find("Feet");
        // With the root at height 1 and "Feet" at 0 the lift is 1, so feet wanted at 3 put the
        // root at 4.
        const glm::vec3 lift = feetPoint != nullptr ? root.position() - feetPoint->position() : glm::vec3(0.0f);
        root.setPosition(feet + lift);
    }
    const glm::quat look = dusk::math::fromEuler({pitch, yaw, 0.0f});
    if (veldrift::CamController* controller = veldrift::CamController::Instance()) {
        controller->transform().setRotation(look);
        controller->UpdateCameraToCurrentRotation();
    } else if (auto* world = runtime.service<dusk::RenderWorld>(); world != nullptr && !world->camerasByDepth().empty()) {
        world->camerasByDepth().front()->transform().setRotation(look);
    }
}
