/*
 * Switches the player's camera controller off when enabled, then copies the rig's pose and the
 * lens angle to the camera in each late update.
 */
#include "game/CineBrain.h"

#include "core/CamController.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

using veldrift::CamController;

void CineBrain::describe(dusk::TypeBuilder<CineBrain>& t) {
    t.field("rig", &CineBrain::rig)
        .field("fieldOfView", &CineBrain::fieldOfView)
        .operation("SetFieldOfView", &CineBrain::SetFieldOfView);
}

void CineBrain::onEnable() {
    // The player's camera stops following the eyes while a film plays.
    if (CamController* cam = CamController::Instance()) cam->setEnabled(false);
}

void CineBrain::lateUpdate() {
    CamController* cam = CamController::Instance();
    if (cam == nullptr || !cam->mCamera || !rig) return;
    dusk::Transform& camera = cam->mCamera->transform();
    // Detached before the pose is written, so no parent's movement carries the camera away from
    // the rig.
    camera.setParent(nullptr, true);
    camera.setPositionAndRotation(rig->position(), rig->rotation());
    cam->mCamera->fieldOfView = fieldOfView;
}
