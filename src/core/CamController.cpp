/*
 * Drives the first-person view from look angles. Drags and the stick both end in turnBy, which
 * changes desiredX and desiredY; lateUpdate then places the camera on the eyes, blends it toward
 * those angles and turns the player. Inicializa has to run once a player exists, or there are no
 * eyes to follow. The flags canLook, jumpscare and docking decide how much of lateUpdate runs, and
 * the attack and docking operations set them to take the camera over. Timed moves run as named
 * routines.
 */
#include "core/CamController.h"

#include <algorithm>

#include "core/InputManager.h"
#include "core/StickLook.h"
#include "core/VeliPlayer.h"
#include "platform/ui/PointerHandler.h"
#include "platform/base/Log.h"
#include "platform/base/MathUtil.h"
#include "platform/base/SettingsStore.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace veldrift {

namespace math = dusk::math;

namespace {
// Below this the stored sensitivity is treated as unset.
constexpr float kMinimumSensitivity = 0.5f;
constexpr float kTrembleShake = 0.07f;
constexpr float kTrembleFieldOfView = 30.0f;
constexpr float kShortShake = 0.2f;

// Drops the height difference, so a rotation built from the result stays level.
glm::vec3 flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}
} // namespace

void CamController::describe(dusk::TypeBuilder<CamController>& t) {
    t.field("camPickup", &CamController::camPickup)
        .field("mCamera", &CamController::mCamera)
        .field("canLook", &CamController::canLook)
        .field("docked", &CamController::docked)
        .field("cub1", &CamController::cub1)
        .field("cub2", &CamController::cub2)
        .field("ragDoll", &CamController::ragDoll)
        .field("posCamera", &CamController::posCamera)
        .field("lerpJump", &CamController::lerpJump)
        .operation("Inicializa", &CamController::Inicializa)
        .operation("UpdateCameraToCurrentRotation", &CamController::UpdateCameraToCurrentRotation)
        .operation("CamDockFinish", &CamController::CamDockFinish)
        .operation("ShakeLol", &CamController::ShakeLol)
        .operation("TiemBla", &CamController::TiemBla)
        .operation("PrePreJump", &CamController::PrePreJump)
        .operation("PrevJump", &CamController::PrevJump)
        .operation("AfterJump", &CamController::AfterJump);
}

void CamController::awake() {
    takeInstance(this);
    const dusk::SettingsStore* settings = runtime().settings();
    // A missing store gives 0, which is under the minimum and so ends as the default of 10.5.
    sensivityValue = settings != nullptr ? settings->getFloat("looksensitivity") : 0.0f;
    if (sensivityValue < kMinimumSensitivity) sensivityValue = kDefaultSensitivity;
    camTransform = &transform();
    Shake = getComponent<dusk::CameraShake>();
    // The camera gets its view before the options watch starts, because applyOptions takes a
    // camera whose view differs from fieldOfView_ as zoomed and would leave it alone.
    if (mCamera) mCamera->fieldOfView = fieldOfView_;
    optionsWatch_.start(runtime(), [this](const AccessOptions& options) { applyOptions(options); });
}

void CamController::applyOptions(const AccessOptions& options) {
    invertY_ = options.invertY;
    stickScale_ = options.stickSensitivity;
    touchScale_ = options.touchSensitivity;
    // Compared with the old option value, so this must come before fieldOfView_ changes. Going
    // from 60 to 75, a camera at 60 moves to 75, while one that DemoraDos set to 30 stays there
    // until Golpeado restores the view.
    const bool zoomed = mCamera && mCamera->fieldOfView != fieldOfView_;
    fieldOfView_ = options.fieldOfView;
    if (mCamera && !zoomed) mCamera->fieldOfView = fieldOfView_;
    shakeAllowed_ = options.cameraShake;
    if (!shakeAllowed_) setShake(false);
}

void CamController::Inicializa() {
    VeliPlayer* me = VeliPlayer::Instance();
    if (me == nullptr) {
        dusk::Log::error("CamController:: no player to follow");
        return;
    }
    player = &me->transform();
    eyesPosition = me->Eyes;
}

float CamController::frameTime() const { return runtime().time().deltaTime(); }

void CamController::placeOnEyes() {
    if (eyesPosition) camTransform->setPosition(eyesPosition->position());
}

void CamController::lateUpdate() {
    // While docking is set the camera still follows the eyes but keeps its rotation; with canLook
    // off or jumpscare on, it is not touched here at all.
    if (!canLook || jumpscare) return;
    placeOnEyes();
    if (docking) return;
    stickLook();
    // The stored pitch itself is cut, not just the view, so looking further than 40 degrees while
    // docked does not build up a turn to undo.
    if (docked) desiredY = std::clamp(desiredY, -kDockedPitchLimit, kDockedPitchLimit);
    const glm::quat look = math::fromEuler({desiredY, desiredX, 0.0f});
    // The blend covers a share of the remaining turn: at 60 frames a second, 20 / 60 or about a
    // third each frame. The player below takes the yaw at once, so the body leads the camera
    // slightly.
    camTransform->setRotation(math::lerp(camTransform->rotation(), look, frameTime() * kLookBlendSpeed));
    if (player) player->setRotation(math::fromEuler({0.0f, desiredX, 0.0f}));
}

// The pitch limits work on signed angles: an upward look read as 350 becomes -10, where the raw
// value would be cut to 85. Exactly 180 stays 180.
float CamController::CheckAngle(float value) { return value <= 180.0f ? value : value - 360.0f; }

// Takes the look angles from where the camera points now. Without this, lateUpdate would swing a
// camera turned by other code back to the old angles.
void CamController::UpdateCameraToCurrentRotation() {
    const glm::vec3 angles = camTransform->eulerAngles();
    desiredX = CheckAngle(angles.y);
    desiredY = CheckAngle(angles.x);
}

void CamController::OnStartOrbit(const dusk::ui::PointerEvent& data) {
    draging = true;
    touchDrag_ = data.pointerId >= 0;
}

void CamController::turnBy(glm::vec2 turn) {
    desiredX += turn.x;
    // Positive pitch looks down, so an upward turn is subtracted: from 0, a turn.y of 10 gives
    // -10, or +10 with invertY_. Yaw has no limit and is not wrapped.
    desiredY = std::clamp(desiredY - (invertY_ ? -turn.y : turn.y), -kPitchLimit, kPitchLimit);
}

void CamController::DoOrbit(const glm::vec2& delta) {
    // At sensitivity 10.5 a drag of 60 pixels turns 10.5 degrees, and a finger's drag with
    // touchScale_ 2 turns 21.
    if (draging) turnBy(delta * (sensivityValue / kDragPixelsPerDegree * (touchDrag_ ? touchScale_ : 1.0f)));
}

void CamController::stickLook() {
    const InputManager* input = InputManager::Instance();
    if (input == nullptr) return;
    // A held stick gives a rate, so unlike a drag it is multiplied by the frame time. Sensitivity
    // 21 turns twice as fast as the default.
    turnBy(StickLook::rate(input->GamepadLook()) * (stickScale_ * sensivityValue / kDefaultSensitivity * frameTime()));
}

void CamController::OnFinishOrbit(const glm::vec2&) { draging = false; }

void CamController::LookAtPosition(const glm::vec3& focalPoint) {
    const glm::vec3 along = flat(focalPoint - camTransform->position());
    // A point straight above or below flattens to zero length and gives no direction, so the
    // rotation is left as it is.
    if (glm::length(along) > 0.0f) camTransform->setRotation(math::lookRotation(along));
}

void CamController::LookAtJumpSCare(const glm::vec3& focalPoint) {
    if (player) {
        const glm::vec3 along = flat(focalPoint - player->position());
        if (glm::length(along) > 0.0f) player->setRotation(math::lookRotation(along));
    }
    placeOnEyes();
}

void CamController::LookNPC(dusk::Transform* thisNPC) {
    // With canLook left on, the next lateUpdate would turn the camera back toward the look angles.
    // Nothing in this method turns it on again.
    canLook = false;
    if (thisNPC != nullptr) camTransform->lookAt(thisNPC->position());
}

void CamController::SoloCamJump(const glm::vec3&) { placeOnEyes(); }

void CamController::CamDocking(const glm::vec3&) {
    if (jumpscare) return;
    canLook = false;
    if (camPickup) camPickup->setEnabled(false);
    docking = true;
}

void CamController::CamDockFinish() {
    UpdateCameraToCurrentRotation();
    docking = false;
}

void CamController::restart(std::string_view name, dusk::Routine routine) {
    stopRoutine(name);
    startRoutine(name, std::move(routine));
}

void CamController::setShake(bool on) {
    // The player's option can only hold back switching on; switching off goes through whatever it
    // says.
    if (Shake) Shake->setEnabled(on && shakeAllowed_);
}

void CamController::shakeFor(float seconds) {
    if (Shake && shakeAllowed_) Shake->shakeFor(seconds);
}

void CamController::setFalling(bool falling) {
    // A kinematic body is carried and a non-kinematic one falls, hence the inversion. The boxes
    // collide only during the fall.
    if (ragDoll) ragDoll->setKinematic(!falling);
    for (dusk::BoxCollider* box : {cub1.get(), cub2.get()}) {
        if (box != nullptr) box->setEnabled(falling);
    }
}

void CamController::ShakeLol() { shakeFor(kShortShake); }

void CamController::TiemBla() { restart("DemoraDos", DemoraDos()); }

void CamController::PrePreJump() {
    canLook = false;
    // Either flag stops lateUpdate, which would otherwise pull the camera back to the eyes on each
    // frame of TeleportAnim's flight.
    jumpscare = true;
    restart("TeleportAnim", TeleportAnim());
}

void CamController::PrevJump() {
    // TeleportAnim leaves the camera parented to posCamera; it is detached here so that the fall
    // in Golpeado is not carried along by that parent.
    camTransform->setParent(nullptr, true);
    restart("Golpeado", Golpeado());
}

void CamController::AfterJump() {
    dusk::Log::message("Fin CamMueve");
    setFalling(false);
    jumpscare = false;
    // With jumpscare off and canLook on, the next lateUpdate puts the camera back on the eyes.
    canLook = true;
    setShake(false);
}

dusk::Routine CamController::TeleportAnim() {
    co_await dusk::WaitSeconds{0.01f};
    // posCamera is tested on every pass because the routine waits between frames and the target
    // may be gone by then.
    while (elapsedTime < lerpJump && posCamera) {
        const float t = elapsedTime / lerpJump;
        // Each mix starts from the current position, so t is a share of what is left and the
        // flight speeds up toward the end. With lerpJump at 0.35 and frames of 0.1 seconds, t runs
        // 0, 0.29, 0.57, 0.86.
        camTransform->setPosition(glm::mix(camTransform->position(), posCamera->position(), t));
        camTransform->setRotation(math::lerpUnclamped(camTransform->rotation(), posCamera->rotation(), t));
        elapsedTime += frameTime();
        co_await dusk::WaitFrame{};
    }
    if (!posCamera) {
        dusk::Log::warning("CamController:: no posCamera to fly the camera to");
        elapsedTime = 0.0f;
        co_return;
    }
    // t stays below 1 in the loop, so parenting with a zero offset and the identity rotation
    // closes the remaining gap exactly.
    camTransform->setParent(posCamera.get(), false);
    camTransform->setLocalPosition(glm::vec3(0.0f));
    camTransform->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    co_await dusk::WaitFrame{};
    elapsedTime = 0.0f;
}

dusk::Routine CamController::Golpeado() {
    dusk::Log::message("Paso CamMueve");
    setShake(true);
    co_await dusk::WaitSeconds{0.05f};
    canLook = false;
    // Clearing jumpscare does not wake lateUpdate, since canLook was turned off just before.
    jumpscare = false;
    setFalling(true);
    co_await dusk::WaitSeconds{0.25f};
    setShake(false);
    co_await dusk::WaitSeconds{1.05f};
    jumpscare = false;
    // Runs 1.35 seconds after the hit and undoes the narrow view DemoraDos may have left.
    if (mCamera) mCamera->fieldOfView = fieldOfView_;
}

dusk::Routine CamController::DemoraDos() {
    shakeFor(kTrembleShake);
    co_await dusk::WaitSeconds{0.2f};
    setShake(false);
    camTransform->setParent(nullptr, true);
    // The narrow view stays after this routine ends; Golpeado sets it back.
    if (mCamera) mCamera->fieldOfView = kTrembleFieldOfView;
}

} // namespace veldrift
