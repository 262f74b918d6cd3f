/*
 * Splits the player's behaviour between two callbacks: update() handles landing, crouching,
 * capsule height and dock travel, while fixedUpdate() turns the stick axes into one capsule move
 * and then advances footsteps and head bob from the controller's velocity. Both stop early while
 * playerFrozen is set or no controller was found, and both give way to a docked hold while
 * playerDocked is set. They share isCrouching: update() decides it from InputManager and resizes
 * the capsule, and fixedUpdate() reads it for speed, step gain, sound and bob. awake() has to run
 * first, because it stores the controller, the two heights and the axis ids.
 */
#include "core/ControlPlayer.h"

#include <algorithm>

#include "core/CamController.h"
#include "core/GameGestorLink.h"
#include "core/InputManager.h"
#include "core/SmoothCurve.h"
#include "core/StoredSettings.h"
#include "platform/audio/AudioManager.h"
#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace veldrift {

namespace {

constexpr float kStepCrouched = 0.15f;
constexpr float kStepStanding = 0.25f;
// Local to the root, whose origin is the capsule's middle, so the feet point rises as the capsule
// shortens.
constexpr glm::vec3 kFeetCrouched{0.0f, 0.05f, 0.0f};
constexpr glm::vec3 kFeetStanding{0.0f, -0.6f, 0.0f};
// How far ahead of the camera the remembered focal point lies.
constexpr float kFocalDistance = 5.0f;
// A hit whose move went down this steeply is the capsule standing on the body.
constexpr float kStandingOnDot = -0.3f;

const char* boolText(bool value) { return value ? "True" : "False"; }

} // namespace

void ControlPlayer::describe(dusk::TypeBuilder<ControlPlayer>& t) {
    t.field("walkCrouching", &ControlPlayer::walkCrouching)
        .field("m_RunSpeedCrouching", &ControlPlayer::m_RunSpeedCrouching)
        .field("m_WalkSpeedStanding", &ControlPlayer::m_WalkSpeedStanding)
        .field("m_RunSpeedStanding", &ControlPlayer::m_RunSpeedStanding)
        .field("isWalking", &ControlPlayer::isWalking)
        .field("walkStepLengthCrouching", &ControlPlayer::walkStepLengthCrouching)
        .field("runStepLengthCrouching", &ControlPlayer::runStepLengthCrouching)
        .field("walkStepLengthStanding", &ControlPlayer::walkStepLengthStanding)
        .field("runStepLengthStanding", &ControlPlayer::runStepLengthStanding)
        .field("m_StickToGroundForce", &ControlPlayer::m_StickToGroundForce)
        .field("m_GravityMultiplier", &ControlPlayer::m_GravityMultiplier)
        .field("stepInterval", &ControlPlayer::stepInterval)
        .field("characterCrouchDivisor", &ControlPlayer::characterCrouchDivisor)
        .field("misOjos", &ControlPlayer::misOjos)
        .field("misPies", &ControlPlayer::misPies)
        .field("IgnoreMe", &ControlPlayer::IgnoreMe)
        .field("CameraBobCurve", &ControlPlayer::CameraBobCurve)
        .field("bobRangeStanding", &ControlPlayer::bobRangeStanding)
        .field("movementEnabled", &ControlPlayer::movementEnabled)
        .field("enableMovementSounds", &ControlPlayer::enableMovementSounds)
        .field("runEnabled", &ControlPlayer::runEnabled)
        .field("crouchEnabled", &ControlPlayer::crouchEnabled)
        .field("crouchAsToggle", &ControlPlayer::crouchAsToggle)
        .field("dockSnapDistance", &ControlPlayer::dockSnapDistance)
        .field("dockingLerpFactor", &ControlPlayer::dockingLerpFactor)
        .field("playerFrozen", &ControlPlayer::playerFrozen)
        .field("walkNieve", &ControlPlayer::walkNieve)
        .field("walkMadera", &ControlPlayer::walkMadera)
        .field("walkPiedra", &ControlPlayer::walkPiedra)
        .field("pushPower", &ControlPlayer::pushPower)
        .field("imgsentado", &ControlPlayer::imgsentado)
        .field("imgdepie", &ControlPlayer::imgdepie)
        .operation("unDockThePlayer", &ControlPlayer::unDockThePlayer)
        .operation("enableMovement", &ControlPlayer::enableMovement)
        .operation("disableMovement", &ControlPlayer::disableMovement)
        .operation("enableRun", &ControlPlayer::enableRun)
        .operation("disableRun", &ControlPlayer::disableRun)
        .operation("enableCrouch", &ControlPlayer::enableCrouch)
        .operation("disableCrouch", &ControlPlayer::disableCrouch)
        .operation("resetPlayerForMainMenu", &ControlPlayer::resetPlayerForMainMenu)
        .operation("setPlayerLookToNeutralLevelLoadedPosition",
                   &ControlPlayer::setPlayerLookToNeutralLevelLoadedPosition)
        .operation("Sentarse", &ControlPlayer::Sentarse)
        .operation("SiqueSientas", &ControlPlayer::SiqueSientas)
        .operation("NoSientas", &ControlPlayer::NoSientas)
        .operation("EnPieRapid", &ControlPlayer::EnPieRapid);
}

// --- creation and start ---

void ControlPlayer::awake() {
    m_CharacterController = getComponent<dusk::CharacterController>();
    if (m_CharacterController == nullptr) {
        dusk::Log::error("ControlPlayer on " + transform().path() + ": no CharacterController on the object");
        return;
    }
    // StepCrouch starts at 0.75 and keeps that value until a height pass, a dock or a crouch
    // operation writes one of the two stance values.
    m_CharacterController->setStepOffset(StepCrouch);
    m_CharacterController->setHitCallback([this](const dusk::ControllerColliderHit& hit) { onControllerHit(hit); });
    // The height set on the controller counts as standing. With the default divisor of 2.2, a
    // capsule 2.2 tall crouches to 1.0; the divisor must not be zero.
    standingHeight = m_CharacterController->height();
    crouchingHeight = standingHeight / characterCrouchDivisor;
    if (misOjos) cameraOffsetStanding = misOjos->localPosition();
    // The last key's x is the length of the bob loop, 2.0 for the default curve.
    // updateCameraPosition() wraps both phases at this length.
    if (!CameraBobCurve.empty()) bobCurveTime = CameraBobCurve.back().x;
    optionsWatch_.start(runtime(), [this](const AccessOptions& options) { applyOptions(options); });
    dusk::EngineInput& input = runtime().input();
    axisHorizontal_ = input.axisId("Horizontal");
    axisVertical_ = input.axisId("Vertical");
}

void ControlPlayer::start() {
    // The camera controller's camera is preferred, then one found in the scene. With neither,
    // m_Camera stays empty and cameraForward() falls back to the root's own direction.
    const CamController* cam = CamController::Instance();
    if (cam != nullptr && cam->mCamera) {
        m_Camera = dusk::Ref<dusk::Transform>(&cam->mCamera->transform());
    } else if (dusk::Camera* camera = runtime().findComponent<dusk::Camera>()) {
        m_Camera = dusk::Ref<dusk::Transform>(&camera->transform());
    }
    cumulativeStepCycleCount = 0.0f;
    nextStepInCycle = 0.0f;
    invoke("CogeBotonSentarse", kCrouchButtonDelay, [this] { takeCrouchButton(); });
}

namespace {

// Searches depth first, parent before children. An object named "Crouch" that has no Button does
// not end the search; its children are still visited.
dusk::ui::Button* findCrouchButton(const dusk::Transform& at) {
    if (at.object().name() == "Crouch") {
        if (auto* button = at.object().getComponent<dusk::ui::Button>()) return button;
    }
    for (int i = 0; i < at.childCount(); ++i) {
        if (dusk::ui::Button* found = findCrouchButton(*at.child(i))) return found;
    }
    return nullptr;
}

} // namespace

void ControlPlayer::takeCrouchButton() {
    for (const dusk::SceneObject* root : runtime().activeScene().roots()) {
        dusk::ui::Button* button = findCrouchButton(root->transform());
        if (button == nullptr) continue;
        sentarse = dusk::Ref<dusk::ui::Button>(button);
        imgBotonSentado = dusk::Ref<dusk::ui::Image>(button->getComponent<dusk::ui::Image>());
        // The listener holds a Ref and tests it before use, because the button belongs to another
        // object and the player may be gone when it is clicked.
        button->onClick.addListener([self = dusk::Ref<ControlPlayer>(this)] {
            if (self) self->Sentarse();
        });
        return;
    }
}

void ControlPlayer::showCrouchIcon(dusk::ui::Picture picture) {
    if (imgBotonSentado) imgBotonSentado->picture = picture;
}

// --- every frame: landing, crouch, height and docking ---

void ControlPlayer::update() {
    if (playerFrozen || m_CharacterController == nullptr) return;
    const float dt = runtime().time().deltaTime();
    // While docked, height and position are driven from here alone, so ground contact, crouch
    // input and footsteps are left out until playerDocked clears.
    if (playerDocked) {
        holdDockedCrouch(dt);
        carryDockMove(dt);
        return;
    }
    noteGroundContact();
    // The stance is decided before the height is applied, so a crouch press starts to shrink the
    // capsule in the same frame.
    decideCrouch();
    applyHeight(dt);
    startFirstFootstep();
}

// Closes a fraction of the remaining gap per call: from 2.0 toward 1.0 with a step of 0.02 s the
// fraction is 0.1, giving 1.9 and then 1.81. The clamp prevents overshoot when a frame lasts
// longer than 0.2 s. The root is not moved here; applyHeight() does that.
void ControlPlayer::moveHeightToward(float target, float deltaTime) {
    const float height = m_CharacterController->height();
    m_CharacterController->setHeight(height + (target - height) * std::clamp(deltaTime * 5.0f, 0.0f, 1.0f));
}

// Runs from both update() and fixedUpdate() while docked, and once from an immediate dock. Unlike
// applyHeight() it leaves the root where it is, since the dock decides the position.
void ControlPlayer::holdDockedCrouch(float deltaTime) {
    moveHeightToward(crouchingHeight, deltaTime);
    StepCrouch = kStepCrouched;
    if (misOjos) misOjos->setLocalPosition(kCrouchedEyes);
    m_CharacterController->setStepOffset(kStepCrouched);
}

void ControlPlayer::carryDockMove(float deltaTime) {
    if (currentDockingState == IDLE) return;
    dusk::Transform& root = transform();
    const glm::vec3 position = root.position();
    // With the default factor of 5 and a frame of 0.02 s this covers a tenth of the remaining
    // distance. From 1.0 away the player is within the 0.1 snap distance after 22 frames.
    const glm::vec3 moved =
        position + (targetDockPosition - position) * std::clamp(dockingLerpFactor * deltaTime, 0.0f, 1.0f);
    root.setPosition(moved);
    if (glm::distance(moved, targetDockPosition) >= dockSnapDistance) return;
    // The easing only ever approaches the target, so the last stretch is a snap that also ends the
    // move.
    root.setPosition(targetDockPosition);
    // playerDocked stays true for the whole way back, which keeps walking suspended until arrival.
    // This test must precede the reset to IDLE, which would erase the direction of travel.
    if (currentDockingState == UNDOCKING) playerDocked = false;
    currentDockingState = IDLE;
}

void ControlPlayer::noteGroundContact() {
    const bool grounded = m_CharacterController->isGrounded();
    // m_PreviouslyGrounded starts false, so the first contact after a spawn also counts as a
    // landing; the time test below keeps that one silent during the opening second.
    if (!m_PreviouslyGrounded && grounded) {
        // A landing after the first second sounds a footstep half a cycle later.
        if (enableMovementSounds && runtime().time().timeSinceLevelLoad() > 1.0) {
            // Only the threshold is set here. progressStepCycle() plays the sound once the count
            // passes it, and the count grows only while there is both input and motion.
            nextStepInCycle = cumulativeStepCycleCount + 0.5f;
        }
        m_MoveDir.y = 0.0f;
    }
    // On walking off a ledge the vertical speed may still hold the downward stick force, 10 by
    // default. Clearing it lets the fall build up from zero.
    if (!grounded && m_PreviouslyGrounded) m_MoveDir.y = 0.0f;
    m_PreviouslyGrounded = grounded;
}

void ControlPlayer::applyOptions(const AccessOptions& options) {
    const dusk::SettingsStore* settings = runtime().settings();
    // An empty choice means the player never saved one, and decideCrouch() then uses the authored
    // crouchAsToggle. Resetting first also drops an earlier choice whose key is gone.
    crouchToggleChoice_.reset();
    if (settings != nullptr && settings->hasKey(settings::crouchToggle.key)) crouchToggleChoice_ = options.crouchToggle;
    headBob_ = options.headBob;
}

void ControlPlayer::decideCrouch() {
    if (!crouchEnabled) {
        isCrouching = false;
        return;
    }
    const InputManager* input = InputManager::Instance();
    // With movement disabled the current stance is kept, whatever the crouch input does.
    if (!movementEnabled || input == nullptr) return;
    // In hold mode a release under a low ceiling keeps the player crouched, and the headroom test
    // repeats each frame until there is room. In toggle mode a press without headroom is ignored,
    // and standing up needs another press.
    if (!crouchToggleChoice_.value_or(crouchAsToggle)) {
        if (input->GetButton(InputManager::INPUT_CROUCH)) {
            isCrouching = true;
        } else if (isCrouching && hasHeadroom()) {
            isCrouching = false;
        }
    } else if (input->GetButtonDown(InputManager::INPUT_CROUCH)) {
        if (!isCrouching) {
            isCrouching = true;
        } else if (hasHeadroom()) {
            isCrouching = false;
        }
    }
}

void ControlPlayer::applyHeight(float deltaTime) {
    // Has to be read before moveHeightToward(), so that the difference below measures just this
    // frame's change.
    previousCharacterHeight = m_CharacterController->height();
    if (isCrouching || playerDocked) {
        moveHeightToward(crouchingHeight, deltaTime);
        StepCrouch = kStepCrouched;
        if (misOjos) misOjos->setLocalPosition(kCrouchedEyes);
        if (misPies) misPies->setLocalPosition(kFeetCrouched);
    } else {
        // No eye position is set when standing. updateCameraPosition() eases the eyes back up from
        // the crouched rest once the player moves on the ground.
        StepCrouch = kStepStanding;
        if (misPies) misPies->setLocalPosition(kFeetStanding);
        moveHeightToward(standingHeight, deltaTime);
    }
    m_CharacterController->setStepOffset(StepCrouch);
    // The origin is the capsule's middle: half the change keeps its bottom put.
    const float change = m_CharacterController->height() - previousCharacterHeight;
    // For example, shrinking from 2.0 to 1.9 lowers the root by 0.05, and the bottom stays 1.0
    // below the old middle.
    transform().setPosition(transform().position() + glm::vec3(0.0f, change * 0.5f, 0.0f));
}

// Casts a ray straight up from the capsule's middle. Bits set in IgnoreMe are left out of the
// cast, so its default of 0 tests against every layer. Without a physics service there is nothing
// to hit and standing is allowed.
bool ControlPlayer::hasHeadroom() const {
    const dusk::Physics* physics = runtime().service<dusk::Physics>();
    if (physics == nullptr) return true;
    const std::uint32_t mask = ~static_cast<std::uint32_t>(IgnoreMe);
    return !physics->rayCast(transform().position(), {0.0f, 1.0f, 0.0f}, kHeadroomRay, mask);
}

void ControlPlayer::startFirstFootstep() {
    const InputManager* input = InputManager::Instance();
    if (input == nullptr) return;
    if (input->GetButtonDown(InputManager::INPUT_HORIZONTAL) ||
        (input->GetButtonDown(InputManager::INPUT_VERTICAL) && !movementStarted)) {
        movementStarted = true;
        // This footstep is played directly, so the count restarts and the next threshold lies a
        // full interval ahead; otherwise progressStepCycle() could add a second sound right after
        // it.
        cumulativeStepCycleCount = 0.0f;
        nextStepInCycle = stepInterval;
        playFootStepAudio();
    }
}

// --- every physics step: walking, climbing, steps and head bob ---

float ControlPlayer::chosenSpeed() const {
    if (isCrouching) return isWalking ? walkCrouching : m_RunSpeedCrouching;
    return isWalking ? m_WalkSpeedStanding : m_RunSpeedStanding;
}

float ControlPlayer::stepGain() const {
    if (isCrouching) return isWalking ? walkStepLengthCrouching : runStepLengthCrouching;
    return isWalking ? walkStepLengthStanding : runStepLengthStanding;
}

glm::vec3 ControlPlayer::cameraForward() const {
    return m_Camera ? m_Camera->forward() : transform().forward();
}

void ControlPlayer::fixedUpdate() {
    currentSpeed = 0.0f;
    const dusk::EngineInput& input = runtime().input();
    m_Input = {input.getAxis(axisHorizontal_), input.getAxis(axisVertical_)};
    currentSpeed = chosenSpeed();
    // Only input longer than 1 is scaled: a diagonal of (1, 1) becomes about (0.71, 0.71), so it
    // is no faster than straight ahead, while a half-pushed stick keeps its half speed.
    if (glm::dot(m_Input, m_Input) > 1.0f) {
        const float length = glm::length(m_Input);
        m_Input = length < 1e-5f ? glm::vec2(0.0f) : m_Input / length;
    }
    if (playerFrozen || m_CharacterController == nullptr) return;
    const float dt = runtime().time().deltaTime();
    if (playerDocked) {
        // Makes isSit() report true while docked. After undocking the player is still crouched
        // until decideCrouch() or another call clears the flag.
        isCrouching = true;
        holdDockedCrouch(dt);
        return;
    }
    const dusk::Transform& root = transform();
    if (climbing) {
        // On a ladder the camera's direction sets all three components, so looking up and pushing
        // forward climbs. Gravity is not added, and with no input the player hangs still.
        m_MoveDir = movementEnabled ? (cameraForward() * m_Input.y + root.right() * m_Input.x) * currentSpeed
                                    : glm::vec3(0.0f);
    } else {
        const glm::vec3 walk =
            movementEnabled ? (root.forward() * m_Input.y + root.right() * m_Input.x) * currentSpeed : glm::vec3(0.0f);
        // Only x and z are replaced, because y carries the fall speed from one physics step to the
        // next.
        m_MoveDir.x = walk.x;
        m_MoveDir.z = walk.z;
        if (m_CharacterController->isGrounded()) {
            // A constant downward push holds the capsule against slopes and steps; without it,
            // walking downhill would keep losing ground contact.
            m_MoveDir.y = -m_StickToGroundForce;
        } else {
            const dusk::Physics* physics = runtime().service<dusk::Physics>();
            const glm::vec3 gravity = physics != nullptr ? physics->gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
            // Adds to a velocity, hence the time step here and again in Move(), which takes a
            // distance. With a gravity of 9.81, the default multiplier of 2 and a step of 0.02 s,
            // the fall gains about 0.39 per step.
            m_MoveDir += gravity * m_GravityMultiplier * dt;
        }
    }
    m_CharacterController->Move(m_MoveDir * dt);
    progressStepCycle(currentSpeed);
    // Skipped when crouched, since applyHeight() pins the eyes to kCrouchedEyes then.
    if (!isCrouching) updateCameraPosition(currentSpeed * 2.0f);
}

void ControlPlayer::progressStepCycle(float speed) {
    const glm::vec3 velocity = m_CharacterController->velocity();
    // Both tests are needed: falling or being carried without input adds no steps, and neither
    // does pushing against a wall without moving.
    if (glm::dot(velocity, velocity) > 0.0f && (m_Input.x != 0.0f || m_Input.y != 0.0f)) {
        // Standing at a walk of 4 with a gain of 1 adds 4 + 4 = 8 per second, so the default
        // interval of 5 gives a step about every 0.63 s. Running at 10 with a gain of 0.7 adds 17,
        // or a step about every 0.29 s.
        cumulativeStepCycleCount += (glm::length(velocity) + stepGain() * speed) * runtime().time().deltaTime();
    }
    if (!(cumulativeStepCycleCount > nextStepInCycle)) return;
    nextStepInCycle = cumulativeStepCycleCount + stepInterval;
    playFootStepAudio();
}

void ControlPlayer::playFootStepAudio() {
    // Crouched, airborne or muted steps make no sound, but the cycle that called this has already
    // moved on.
    if (!m_CharacterController->isGrounded() || !enableMovementSounds || isCrouching) return;
    dusk::AudioManager* audio = runtime().service<dusk::AudioManager>();
    if (audio == nullptr) return;
    // Any value other than 1 and 3 plays walkPiedra, including the initial 0 before a tagged floor
    // has been touched.
    const std::string& sound = tipoSuelo == 1 ? walkMadera : tipoSuelo == 3 ? walkNieve : walkPiedra;
    audio->playAt(sound, transform().position());
}

void ControlPlayer::updateCameraPosition(float speed) {
    const glm::vec3 velocity = m_CharacterController->velocity();
    // Standing still or being in the air leaves the eyes and both phases as they are, so the bob
    // resumes where it stopped.
    if (glm::dot(velocity, velocity) <= 0.0f || !m_CharacterController->isGrounded() || !misOjos) return;
    // Turning the bob off zeroes the curve samples instead of returning, because the easing below
    // must still bring the eyes to their standing place.
    const float bob = headBob_ ? 1.0f : 0.0f;
    const float a = bob * sampleSmoothCurve(CameraBobCurve, bobCycleX);
    const float b = bob * sampleSmoothCurve(CameraBobCurve, bobCycleY);
    const float advance = runtime().time().deltaTime() * speed / stepInterval;
    bobCycleX += advance;
    // The vertical phase runs twice as fast as the sideways one, giving two rises and dips for
    // each sway from side to side.
    bobCycleY += advance * 2.0f;
    // Subtracting the loop length keeps the overshoot, so the motion does not hitch at the wrap.
    if (bobCycleX > bobCurveTime) bobCycleX -= bobCurveTime;
    if (bobCycleY > bobCurveTime) bobCycleY -= bobCurveTime;
    const glm::vec3 target{isWalking ? a * bobRangeStanding.x + cameraOffsetStanding.x : 0.0f,
                           cameraOffsetStanding.y + b * bobRangeStanding.y - m_JumpBob.m_Offset, -0.15f};
    const glm::vec3 eyes = misOjos->localPosition();
    // Moves a tenth of the gap per physics step, which smooths both the bob and the return from
    // the crouched eye height.
    misOjos->setLocalPosition(eyes + (target - eyes) * 0.1f);
}

// --- contacts ---

void ControlPlayer::onControllerHit(const dusk::ControllerColliderHit& hit) {
    // A surface with none of the three floor tags leaves tipoSuelo unchanged, so footsteps keep
    // the last known floor sound.
    const dusk::SceneObject& touched = hit.collider->object();
    if (touched.compareTag("Madera")) {
        tipoSuelo = 1;
    } else if (touched.compareTag("Suelo")) {
        tipoSuelo = 2;
    } else if (touched.compareTag("Nieve")) {
        tipoSuelo = 3;
    } else if (touched.compareTag("Ruido") && isWalking && !isCrouching) {
        runtime().link<GameGestorLink>().HaceRuido();
    }
    dusk::Rigidbody* body = hit.rigidbody;
    if (body == nullptr || body->isKinematic() || hit.moveDirection.y < kStandingOnDot) return;
    // Replaces the body's velocity instead of adding a force, so its mass plays no part. A level
    // hit along x with the default pushPower of 2 sets it moving at 2 along x, and any vertical
    // speed is cleared.
    body->setVelocity({hit.moveDirection.x * pushPower, 0.0f, hit.moveDirection.z * pushPower});
}

void ControlPlayer::onTriggerEnter(dusk::Collider& other) {
    if (!other.object().compareTag("Escalera")) return;
    climbing = true;
    dusk::Log::message(std::string("Climbing") + boolText(climbing));
}

void ControlPlayer::onTriggerExit(dusk::Collider& other) {
    if (!other.object().compareTag("Escalera")) return;
    // The vertical speed is left as the climb set it; in the air, gravity works on from there.
    climbing = false;
    dusk::Log::message(std::string("Climbing") + boolText(climbing));
}

// --- docking ---

void ControlPlayer::dockThePlayer(const dusk::Transform& dockTransform, const glm::vec2& /*maxAngleFromFocalPoint*/,
                                  const glm::vec3& focalPoint, bool smoothDock) {
    playerDocked = true;
    const glm::vec3 cameraPosition = m_Camera ? m_Camera->position() : transform().position();
    previousFocalPoint = cameraPosition + kFocalDistance * cameraForward();
    // Must be saved before the root moves, as unDockThePlayer() returns the player to this place.
    previousWorldPosition = transform().position();
    // A smooth dock only records the target and leaves the travel to carryDockMove(). The focal
    // point is used on the immediate path alone.
    if (smoothDock) {
        targetDockPosition = dockTransform.position();
        currentDockingState = DOCKING;
        return;
    }
    transform().setPosition(dockTransform.position());
    if (m_CharacterController != nullptr) holdDockedCrouch(runtime().time().deltaTime());
    dusk::Log::message(std::string("posicion ") + boolText(isCrouching));
    if (CamController* cam = CamController::Instance()) cam->LookAtPosition(focalPoint);
}

void ControlPlayer::unDockThePlayer(bool smoothUndock) {
    if (!playerDocked) return;
    if (smoothUndock) {
        targetDockPosition = previousWorldPosition;
        currentDockingState = UNDOCKING;
        return;
    }
    transform().setPosition(previousWorldPosition);
    playerDocked = false;
}

// Measured from the camera controller's own transform, or from the root when there is no
// controller.
glm::vec3 ControlPlayer::GetCurrentPlayerFocalPoint() const {
    const CamController* cam = CamController::Instance();
    if (cam == nullptr) return transform().position() + kFocalDistance * transform().forward();
    return cam->transform().position() + kFocalDistance * cam->transform().forward();
}

// --- crouch button and scene operations ---

void ControlPlayer::resetPlayerForMainMenu() {
    // Only flags are cleared; the capsule grows back through applyHeight() over the following
    // unfrozen frames.
    playerDocked = false;
    isCrouching = false;
}

void ControlPlayer::Sentarse() {
    // Tested in both directions, so under a low ceiling the button neither crouches nor stands.
    // isCrouching is only read here; the request goes to InputManager.
    if (!hasHeadroom()) return;
    dusk::Log::message(std::string("Sewguimos por que ") + boolText(isCrouching));
    InputManager* input = InputManager::Instance();
    if (input == nullptr) return;
    if (isCrouching) {
        input->QuitaSentado();
        showCrouchIcon(imgdepie);
    } else {
        input->DoSentarse();
        showCrouchIcon(imgsentado);
    }
}

void ControlPlayer::SiqueSientas() {
    if (InputManager* input = InputManager::Instance()) input->DoSentarse();
    showCrouchIcon(imgsentado);
    if (m_CharacterController == nullptr) return;
    // Sets the height in one go instead of easing. isCrouching is not changed, so the next
    // applyHeight() eases on from here by whatever that flag says.
    m_CharacterController->setHeight(crouchingHeight);
    StepCrouch = kStepCrouched;
    m_CharacterController->setStepOffset(kStepCrouched);
}

void ControlPlayer::EnPieRapid() {
    // Jumps to the standing size without a headroom test. If isCrouching is still set,
    // applyHeight() shrinks the capsule again; NoSientas() clears that flag.
    StepCrouch = kStepStanding;
    if (m_CharacterController == nullptr) return;
    m_CharacterController->setHeight(standingHeight);
    m_CharacterController->setStepOffset(kStepStanding);
}

} // namespace veldrift
