/*
 * Counts down a delay, then a gaze time, while easing a focus point towards this object and
 * turning the camera to it. forceLookAt sets the counters that update consumes.
 */
#include "game/ForceLookMe.h"

#include <algorithm>

#include "core/CamController.h"
#include "core/ControlPlayer.h"
#include "core/VeliPlayer.h"
#include "game/GameGestor.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

void ForceLookMe::describe(dusk::TypeBuilder<ForceLookMe>& t) {
    t.field("focusLerpFactor", &ForceLookMe::focusLerpFactor);
}

void ForceLookMe::forceLookAt(float gazeDurationInSeconds, float focusChangeLerpFactor, float delayInSeconds) {
    gazeCounter = gazeDurationInSeconds;
    focusLerpFactor = focusChangeLerpFactor;
    delayCounter = delayInSeconds;
    veldrift::VeliPlayer* player = veldrift::VeliPlayer::Instance();
    const auto* control = player != nullptr ? player->getComponent<veldrift::ControlPlayer>() : nullptr;
    // Starting from the player's present focal point avoids a jump; without a control the previous
    // focus position is kept.
    if (control != nullptr) currentFocusPosition = control->GetCurrentPlayerFocalPoint();
}

void ForceLookMe::update() {
    if (gazeCounter <= 0.0f) return;
    const float dt = runtime().time().deltaTime();
    // The gaze time does not run down during the delay.
    if (delayCounter > 0.0f) {
        delayCounter -= dt;
        return;
    }
    // With factor 5 and a 0.02 s frame, f is 0.1; the clamp keeps a long frame from overshooting
    // the target.
    const float f = std::clamp(focusLerpFactor * dt, 0.0f, 1.0f);
    currentFocusPosition += (transform().position() - currentFocusPosition) * f;
    if (veldrift::CamController* cam = veldrift::CamController::Instance()) cam->LookAtPosition(currentFocusPosition);
    gazeCounter -= dt;
    if (gazeCounter > 0.0f) return;
    if (GameGestor* gestor = GameGestor::Instance()) gestor->FinCutScene();
    setEnabled(false);
}
