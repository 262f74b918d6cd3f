#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "core/OptionsWatch.h"
#include "platform/render/CameraShake.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Singleton.h"

namespace dusk::ui {
struct PointerEvent;
}

namespace veldrift {

// The first-person camera. After all frame updates it sits on the player's
// eye point, turns smoothly toward the look angles (yaw `desiredX`, pitch
// `desiredY`) and turns the player's root to the same yaw, so walking goes
// where the player looks. Drags and the gamepad's look stick change the
// look angles. Cutscenes, docks and the creature's attack take it over
// through the operations below.
class CamController : public dusk::Component, public dusk::Singleton<CamController> {
    DUSK_COMPONENT(CamController)
public:
    static constexpr float kLookBlendSpeed = 20.0f;
    static constexpr float kPitchLimit = 85.0f;
    static constexpr float kDockedPitchLimit = 40.0f;
    static constexpr float kFieldOfView = 60.0f;
    // At sensitivity 1 a drag of this many pixels turns one degree, at any
    // frame rate (sensivityValue / 60 degrees a pixel: what a drag gave when
    // it was scaled by a 60 fps frame time).
    static constexpr float kDragPixelsPerDegree = 60.0f;
    // The sensitivity when none is stored; the look stick turns at its
    // StickLook rate at this sensitivity, faster or slower in proportion.
    static constexpr float kDefaultSensitivity = 10.5f;

    static void describe(dusk::TypeBuilder<CamController>& t);

    void awake() override;
    void lateUpdate() override;

    void Inicializa();
    void UpdateCameraToCurrentRotation();
    // An engine angle (0..360) as -180..180.
    static float CheckAngle(float value);

    void OnStartOrbit(const dusk::ui::PointerEvent& data);
    // `delta` is a drag in pixels, y up: a positive y looks up. The turn
    // depends on the distance only, not on the frame time.
    void DoOrbit(const glm::vec2& delta);
    void OnFinishOrbit(const glm::vec2& delta);

    void LookAtPosition(const glm::vec3& focalPoint);
    void LookAtJumpSCare(const glm::vec3& focalPoint);
    void LookNPC(dusk::Transform* thisNPC);
    void SoloCamJump(const glm::vec3& focalPoint);
    void CamDocking(const glm::vec3& ptoMira);
    void CamDockFinish();

    void ShakeLol();
    void TiemBla();
    void PrePreJump();
    void PrevJump();
    void AfterJump();

    dusk::Ref<dusk::Camera> camPickup;
    dusk::Ref<dusk::Camera> mCamera;
    float sensivityValue = 5.0f;
    dusk::Ref<dusk::Transform> player;
    dusk::Ref<dusk::Transform> eyesPosition;
    dusk::Ref<dusk::Transform> camTransform;
    float desiredX = 0.0f;
    float desiredY = 0.0f;
    bool canLook = false;
    dusk::Ref<dusk::CameraShake> Shake;
    bool docked = false;
    // The hit reaction: the camera drops as a loose body on these boxes.
    dusk::Ref<dusk::BoxCollider> cub1;
    dusk::Ref<dusk::BoxCollider> cub2;
    dusk::Ref<dusk::Rigidbody> ragDoll;
    bool jumpscare = false;
    bool docking = false;
    dusk::Ref<dusk::Transform> posCamera;
    float elapsedTime = 0.0f;
    float lerpJump = 0.35f;
    bool draging = false;

private:
    dusk::Routine TeleportAnim();
    dusk::Routine Golpeado();
    dusk::Routine DemoraDos();
    // A second call of the same move replaces the one under way.
    void restart(std::string_view name, dusk::Routine routine);
    void placeOnEyes();
    // Adds (yaw, pitch-up) degrees to the look angles; the pitch stops at 85.
    void turnBy(glm::vec2 turn);
    // The look stick of the input manager, held over this frame.
    void stickLook();
    void setShake(bool on);
    void shakeFor(float seconds);
    void applyOptions(const AccessOptions& options);
    // Switches the camera between a loose falling body and a carried one.
    void setFalling(bool falling);
    float frameTime() const;

    OptionsWatch optionsWatch_;
    bool invertY_ = false;
    float stickScale_ = 1.0f;
    float touchScale_ = 1.0f;
    float fieldOfView_ = kFieldOfView;
    bool shakeAllowed_ = true;
    bool touchDrag_ = false; // the drag under way is a finger's, not the mouse's
};

} // namespace veldrift
