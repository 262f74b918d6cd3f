// The creature's movement beyond plain walking: taking over the off-mesh
// links between the floor and the ceiling, the scripted jump across them,
// facing where it goes, path requests, opening doors and getting unstuck.

#include "ai/StateController.h"

#include "ai/AnimController.h"
#include "ai/CreatureSteps.h"
#include "ai/State.h"
#include "interaction/BasePuerta.h"
#include "interaction/VelInteraccionActivar.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioManager.h"
#include "platform/base/Log.h"
#include "platform/base/MathUtil.h"
#include "platform/scene/Runtime.h"

namespace {

constexpr float kTunnelSpeed = 0.5f;
constexpr float kSlowMotion = 0.2f;
// The body sits this much lower on the ceiling; recorded, not used.
constexpr float kDollDrop = 0.4f;
// The jump: the landing settles before the creature walks on, and it stays
// busy a while longer.
constexpr float kLandingSettle = 0.5f;
constexpr float kBusyAfterLanding = 2.0f;
// A door opening, start to end about two seconds: the creature stands, the
// door swings while it is blind, it looks again and walks on.
constexpr float kBeforeSwing = 0.852f;
constexpr float kBlindSwing = 0.452f;
constexpr float kBeforeWalking = 0.252f;
constexpr float kAfterWalking = 0.452f;
// Stuck recovery: a short sight is lengthened, then two looks at whether it
// moves before it is sent back to its pose.
constexpr int kShortSight = 2;
constexpr int kStuckSight = 8;
constexpr float kFirstLook = 1.0f;
constexpr float kSecondLook = 2.0f;
constexpr float kAfterReset = 0.45f;

} // namespace

// After every frame's updates: the kill turn, the forced cinema state, and
// turning toward the agent's next corner.
void StateController::lateUpdate() {
    if (golpeando && !invertido && gameCamera) {
        const glm::vec3 here = transform().position();
        const glm::vec3 camera = gameCamera->transform().position();
        transform().lookAt({camera.x, here.y, camera.z});
    }
    if (!aiActive && currentState != StCinema) TransitionToState(StCinema);
    if (onLink() || atacando) return;
    navegandoLink = false;
    faceTravelDirection();
}

// On the ceiling the creature hangs upside down, rolled half a turn about
// its forward axis.
void StateController::faceTravelDirection() {
    if (!agent) return;
    glm::vec3 heading = agent->steeringTarget() - transform().position();
    heading.y = 0.0f;
    if (glm::dot(heading, heading) < 1e-10f) return;
    glm::quat facing = dusk::math::lookRotation(heading, dusk::math::kUp);
    if (invertido) facing = facing * dusk::math::angleAxis(-180.0f, dusk::math::kForward);
    transform().setRotation(dusk::math::lerp(transform().rotation(), facing, angularSpeed * runtime().time().deltaTime()));
}

// The agent stopped at an off-mesh link; the link owner's tag says how to
// cross it. Tunnels are crawled by the agent; the floor and ceiling jumps
// wait in the cinema state for the jump clip to start the traversal.
void StateController::takeOverLink() {
    const dusk::NavMeshLinkInfo link = agent->currentOffMeshLinkData();
    const std::string tag = link.owner ? link.owner->tag() : std::string();
    if (tag == "Tunel") {
        navegandoLink = true;
        agent->setAutoTraverseOffMeshLink(true);
        agent->setSpeed(kTunnelSpeed);
        if (animCtrl) animCtrl->SetCrouched(true);
        return;
    }
    prevState = currentState;
    stopRoutine("CheckStuck");
    if (camaralenta) runtime().time().setTimeScale(kSlowMotion);
    navegandoLink = true;
    isBusy = true;
    data = link;
    initPos = transform().position();
    iniRota = transform().rotation();
    setCurrentState(StCinema);
    if (tag == "Suelo" || tag == "Techo") {
        startLinkJump(tag);
        return;
    }
    dusk::Log::warning("StateController:: the link '" + (link.owner ? link.owner->transform().path() : std::string("?")) +
                       "' is tagged neither Tunel, Suelo nor Techo; the creature waits on it");
}

void StateController::startLinkJump(const std::string& tag) {
    const glm::vec3 angles = transform().eulerAngles();
    if (tag == "Suelo") {
        endPos = data.endPos + dusk::math::kUp * agent->baseOffset();
        invertido = false;
        agent->setAutoTraverseOffMeshLink(false);
        setFloorLinks(true);
        if (animCtrl) animCtrl->CambioSuelo();
        targetRota = dusk::math::fromEuler({angles.x, angles.y, destzSuelo});
        return;
    }
    endPos = data.endPos;
    agent->setUpdatePosition(true);
    agent->setUpdateRotation(false);
    agent->setAutoTraverseOffMeshLink(false);
    setFloorLinks(false);
    invertido = true;
    if (animCtrl) animCtrl->SuboaTecho();
    if (doll) {
        initPosDoll = doll->transform().localPosition();
        endPosDoll = initPosDoll - glm::vec3(0.0f, kDollDrop, 0.0f);
    }
    targetRota = dusk::math::fromEuler({angles.z, angles.y, destz});
}

void StateController::Viajando() { startRoutine("Viajando", traverseLink()); }

// Moves and rolls the body along the authored curves, then hands the body
// back to the agent on the far side of the link.
dusk::Routine StateController::traverseLink() {
    navegandoLink = true;
    if (agent) agent->setEnabled(false);
    elapsedTime = 0.0f;
    while (elapsedTime < timeDown) {
        float progress = 0.0f;
        lerpSubida.sample(elapsedTime, &progress);
        float turn = 0.0f;
        (invertido ? rotaLerpSube : rotaLerpBajada).sample(elapsedTime, &turn);
        transform().setPositionAndRotation(initPos + (endPos - initPos) * progress,
                                           dusk::math::lerpUnclamped(iniRota, targetRota, turn));
        elapsedTime += runtime().time().deltaTime();
        co_await dusk::WaitFrame{};
    }
    if (invertido) {
        playAtCreature("jump12");
    } else {
        playAtCreature("jump1");
        if (doll) doll->transform().setLocalPosition(initPosDoll);
    }
    if (agent) agent->setEnabled(true);
    transform().setPosition(endPos);
    if (agent) agent->completeOffMeshLink();

    co_await dusk::WaitSeconds{kLandingSettle};
    if (animator) animator->SetTrigger("andando");
    setCurrentState(prevState);
    if (agent) agent->setSpeed(stats().walkSpeed);
    navegandoLink = false;
    co_await dusk::WaitFrame{};
    runtime().time().setTimeScale(1.0f);
    co_await dusk::WaitSeconds{kBusyAfterLanding};
    isBusy = false;
}

// Sends the agent toward the target: searched for only when it really
// moved (see NavAgent::setDestination).
void StateController::CalculatePath(const glm::vec3& targetPosition) {
    if (agent) agent->setDestination(targetPosition);
}

void StateController::AbrePuerta() {
    if (isOpening) return;
    isOpening = true;
    if (agent) {
        agent->setStopped(true);
        agent->setSpeed(0.0f);
        agent->setVelocity(glm::vec3(0.0f));
    }
    ReactivaAbrir();
}

void StateController::ReactivaAbrir() { startRoutine("ReactivaAbrir", openDoor()); }

dusk::Routine StateController::openDoor() {
    if (animCtrl) animCtrl->Parado();
    co_await dusk::WaitSeconds{kBeforeSwing};
    swingDoor();
    lookRange = 0;
    co_await dusk::WaitSeconds{kBlindSwing};
    lookRange = stats().lookRange;
    co_await dusk::WaitSeconds{kBeforeWalking};
    if (currentState != StCinema) {
        if (agent) {
            agent->setStopped(false);
            agent->setSpeed(stats().walkSpeed);
        }
        TransitionToState(currentState);
        if (animCtrl) animCtrl->Andar();
    }
    co_await dusk::WaitSeconds{kAfterWalking};
    isOpening = false;
}

// A locked door closes again behind the creature; the door swings away
// from it.
void StateController::swingDoor() {
    if (!puertaVista) return;
    const auto* activation = puertaVista->getComponent<veldrift::VelInteraccionActivar>();
    if (activation != nullptr && activation->RequireInventoryItem()) {
        puertaVista->closeAgain = true;
    }
    puertaVista->Interact(&transform());
}

void StateController::CheckStuck() { startRoutine("CheckStuck", recoverFromStuck()); }

dusk::Routine StateController::recoverFromStuck() {
    if (lookRange <= kShortSight && dificil >= 1) lookRange = kStuckSight;
    stucked = true;
    co_await dusk::WaitSeconds{kFirstLook};
    if (movingForStuck()) co_return;
    dusk::Log::message("2 estamos colgados" + (currentState != nullptr ? currentState->name : std::string()));
    if (animCtrl) animCtrl->Parado();
    co_await dusk::WaitSeconds{kSecondLook};
    if (movingForStuck()) {
        dusk::Log::message("1 falsa alartma");
        co_return;
    }
    dusk::Log::message("3 estamos reiniciados");
    CreatureSteps::headForReturnPoint(*this);
    TransitionToState(StPose);
    co_await dusk::WaitSeconds{kAfterReset};
    stucked = false;
}

bool StateController::movingForStuck() const {
    const bool agentMoves = agent && (glm::length(agent->velocity()) > 0.0f || agent->isOnOffMeshLink());
    return agentMoves || hasFiredOne || isOpening || navegandoLink;
}

void StateController::playAtCreature(const char* sound) {
    if (dusk::AudioManager* audio = runtime().service<dusk::AudioManager>()) audio->playAt(sound, transform().position());
}
