#pragma once

#include "core/OptionsWatch.h"

#include <optional>

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/LerpControlledBob.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Picture.h"

namespace dusk {
class CharacterController;
struct ControllerColliderHit;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace dusk

namespace veldrift {

// The first-person walker on the player's root: moves the capsule from the
// touch joystick along the root's axes (the camera turns the root), keeps
// it on the ground, climbs ladders, crouches and stands with a smooth
// height change that keeps the capsule's bottom on the floor, bobs the
// eye point, plays footsteps by floor, reports noisy floors, pushes loose
// bodies and carries the player into and out of docks.
class ControlPlayer : public dusk::Component {
    DUSK_COMPONENT(ControlPlayer)
public:
    enum ePlayerDockingState : std::int32_t { IDLE = 0, DOCKING = 1, UNDOCKING = 2 };

    static void describe(dusk::TypeBuilder<ControlPlayer>& t);

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(dusk::Collider& other) override;
    void onTriggerExit(dusk::Collider& other) override;

    bool isSit() const { return isCrouching; }
    void dockThePlayer(const dusk::Transform& dockTransform, const glm::vec2& maxAngleFromFocalPoint,
                       const glm::vec3& focalPoint, bool smoothDock);
    void unDockThePlayer(bool smoothUndock);
    bool dockInProgress() const { return currentDockingState != IDLE; }
    glm::vec3 GetCurrentPlayerFocalPoint() const;
    void enableMovement() { movementEnabled = true; }
    void disableMovement() { movementEnabled = false; }
    void enableRun() { runEnabled = true; }
    void disableRun() { runEnabled = false; }
    void enableCrouch() { crouchEnabled = true; }
    void disableCrouch() { crouchEnabled = false; }
    void resetPlayerForMainMenu();
    void setPlayerLookToNeutralLevelLoadedPosition() {}
    void Sentarse();
    void SiqueSientas();
    void NoSientas() { isCrouching = false; }
    void EnPieRapid();

    float walkCrouching = 2.0f;
    float m_RunSpeedCrouching = 2.0f;
    float m_WalkSpeedStanding = 4.0f;
    float m_RunSpeedStanding = 10.0f;
    bool isWalking = true;
    float walkStepLengthCrouching = 3.5f;
    float runStepLengthCrouching = 3.0f;
    float walkStepLengthStanding = 1.0f;
    float runStepLengthStanding = 0.7f;
    float m_StickToGroundForce = 10.0f;
    float m_GravityMultiplier = 2.0f;
    float cumulativeStepCycleCount = 0.0f;
    float nextStepInCycle = 0.0f;
    float stepInterval = 5.0f;
    dusk::Ref<dusk::Transform> m_Camera;
    glm::vec2 m_Input{0.0f};
    glm::vec3 m_MoveDir{0.0f};
    dusk::CharacterController* m_CharacterController = nullptr;
    bool m_PreviouslyGrounded = false;
    std::int32_t tipoSuelo = 0;
    dusk::Ref<dusk::ui::Button> sentarse;
    dusk::Ref<dusk::ui::Image> imgBotonSentado;
    dusk::ui::Picture imgsentado = dusk::ui::Picture::None;
    dusk::ui::Picture imgdepie = dusk::ui::Picture::None;
    bool isCrouching = false;
    float standingHeight = 0.0f;
    float crouchingHeight = 0.0f;
    float previousCharacterHeight = 0.0f;
    float characterCrouchDivisor = 2.2f;
    glm::vec3 cameraOffsetStanding{0.0f};
    float StepCrouch = 0.75f;
    dusk::Ref<dusk::Transform> misOjos;
    dusk::Ref<dusk::Transform> misPies;
    int IgnoreMe = 0;
    LerpControlledBob m_JumpBob;
    std::vector<glm::vec2> CameraBobCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}, {1.5f, -1.0f}, {2.0f, 0.0f}};
    float bobCurveTime = 2.0f;
    float bobCycleX = 0.0f;
    float bobCycleY = 0.0f;
    glm::vec2 bobRangeStanding{0.05f, 0.1f};
    bool movementEnabled = true;
    float currentSpeed = 0.0f;
    bool movementStarted = false;
    bool enableMovementSounds = false;
    bool runEnabled = true;
    bool crouchEnabled = true;
    bool crouchAsToggle = true;
    float dockSnapDistance = 0.1f;
    float dockingLerpFactor = 5.0f;
    bool playerDocked = false;
    ePlayerDockingState currentDockingState = IDLE;
    glm::vec3 targetDockPosition{0.0f};
    glm::vec3 previousFocalPoint{0.0f};
    glm::vec3 previousWorldPosition{0.0f};
    bool playerFrozen = true;
    bool climbing = false;
    std::string walkNieve;
    std::string walkMadera;
    std::string walkPiedra;
    float pushPower = 2.0f;

    // Where the eye point rests while crouched or docked.
    static constexpr glm::vec3 kCrouchedEyes{0.0f, 0.28f, -0.15f};
    static constexpr float kHeadroomRay = 0.95f;
    // The HUD exists a moment after the scene starts; its crouch button is looked up then.
    static constexpr float kCrouchButtonDelay = 0.6f;

private:
    void applyOptions(const AccessOptions& options);
    OptionsWatch optionsWatch_;
    std::optional<bool> crouchToggleChoice_; // the player's, over the authored crouchAsToggle
    bool headBob_ = true;
    void moveHeightToward(float target, float deltaTime);
    void holdDockedCrouch(float deltaTime);
    void carryDockMove(float deltaTime);
    void noteGroundContact();
    void decideCrouch();
    void applyHeight(float deltaTime);
    bool hasHeadroom() const;
    void startFirstFootstep();
    float chosenSpeed() const;
    float stepGain() const;
    glm::vec3 cameraForward() const;
    void progressStepCycle(float speed);
    void playFootStepAudio();
    void updateCameraPosition(float speed);
    void onControllerHit(const dusk::ControllerColliderHit& hit);
    void takeCrouchButton();
    void showCrouchIcon(dusk::ui::Picture picture);

    int axisHorizontal_ = -1;
    int axisVertical_ = -1;
};

} // namespace veldrift
