/*
 * Swings a door about a pivot object that start() creates at the door's position. Opening and
 * closing are routines that share counter: the first raises it to duration, the second runs it
 * back down to 0 between the same two angles. isActive is set when an opening begins and cleared
 * when a closing ends, so a door standing open is still active and cannot be opened again.
 * isClosed turns false only once the opening swing is finished. The end of each swing updates
 * collider, prompt, navigation obstacle and journal together.
 */
#include "interaction/Puerta.h"

#include <algorithm>

#include "core/ControlPlayer.h"
#include "core/GameGestorLink.h"
#include "core/GestorIALink.h"
#include "core/VeliPlayer.h"
#include "interaction/VelInteraccionActivar.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

void Puerta::describe(dusk::TypeBuilder<Puerta>& t) {
    t.field("closeAgain", &Puerta::closeAgain)
        .field("duration", &Puerta::duration)
        .field("waitInterval", &Puerta::waitInterval)
        .field("opensAwayFromPlayer", &Puerta::opensAwayFromPlayer)
        .field("lordTransform", &Puerta::lordTransform)
        .field("forceRotada", &Puerta::forceRotada)
        .field("haceRuidos", &Puerta::haceRuidos)
        .field("puntoVisita", &Puerta::puntoVisita)
        .operation("Interact", static_cast<void (Puerta::*)()>(&Puerta::Interact))
        .operation("DoorPlayer", &Puerta::DoorPlayer)
        .operation("InteractCine", &Puerta::InteractCine)
        .operation("HazSonido", &Puerta::HazSonido);
}

void Puerta::awake() {
    obs = getComponent<dusk::NavMeshObstacle>();
    msgDoor = getComponent<veldrift::VelInteraccionActivar>();
    MiBox = getComponent<dusk::BoxCollider>();
}

void Puerta::start() {
    pivotPosition = transform().position();
    dusk::SceneObject* pivot = runtime().createObject(object().name() + "Pivot", transform().parent());
    pivot->transform().setPosition(pivotPosition);
    pivot->transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().setParent(&pivot->transform(), true);
    doorPivot = &pivot->transform();
    defaultAngles = doorPivot->eulerAngles();
}

void Puerta::Interact() {
    veldrift::VeliPlayer* player = veldrift::VeliPlayer::Instance();
    if (player == nullptr) return;
    playerTransform = &player->transform();
    const bool behind = WhoIsBehindDoor(player->transform());
    if (isClosed) {
        DoorRotation(behind);
    } else {
        close();
    }
}

void Puerta::Interact(dusk::Transform* sujeto) {
    // This overload opens and never closes. A null subject falls back to the player stored by the
    // last Interact(); with neither, forceRotada alone decides the direction.
    if (sujeto == nullptr) sujeto = playerTransform.get();
    const bool abrePayer = forceRotada || (sujeto != nullptr && WhoIsBehindDoor(*sujeto));
    DoorRotation(abrePayer);
}

void Puerta::DoorPlayer() {
    if (isClosed) {
        DoorRotation(true);
    } else {
        close();
    }
}

void Puerta::InteractCine() { DoorCine(true); }

void Puerta::HazSonido() {
    // isClosed stays true during the opening swing, so nothing is reported until the door is fully
    // open.
    if (puntoVisita && !isClosed) runtime().link<GestorIALink>().Investigando(*puntoVisita);
}

bool Puerta::WhoIsBehindDoor(const dusk::Transform& sujeto) const {
    // With the door at the origin facing +z and the subject at z = -2 the dot product is -2, so
    // the result is true. A subject exactly in the door's plane gives false. The door's current
    // facing is used, not its shut one.
    return glm::dot(transform().forward(), sujeto.position() - transform().position()) < 0.0f;
}

float Puerta::horizontalDistance(const glm::vec3& a, const glm::vec3& b) {
    // Height is ignored: (0, 0, 0) to (3, 9, 4) gives 5.
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

float Puerta::GetDistanceLord(const glm::vec3& transfom1, const glm::vec3& transform2) const {
    return lordTransform ? horizontalDistance(transfom1, transform2) : 0.0f;
}

float Puerta::GetDistancePlayer(const glm::vec3& transfom1, const glm::vec3& transform2) const {
    return veldrift::VeliPlayer::Instance() != nullptr ? horizontalDistance(transfom1, transform2) : 0.0f;
}

void Puerta::LerpDoor(const glm::vec3& from, const glm::vec3& to, float at) {
    if (!doorPivot) return;
    // Clamped because counter can overshoot: with a duration of 0.5 and steps of 0.2 it reaches
    // 0.6, which becomes 1. A duration of 0 counts as finished, which avoids the division.
    const float f = duration > 0.0f ? std::clamp(at / duration, 0.0f, 1.0f) : 1.0f;
    doorPivot->setEulerAngles(from + (to - from) * f);
}

// A second closing while one runs would run the same swing down twice as
// fast; it is ignored, as a second opening is, and so is closing a shut door.
void Puerta::close() {
    if (!isActive || isRoutineRunning("CloseRotation")) return;
    if (!isClosed) stopRoutine("DoorRotation");  // a pending close-again wait
    startRoutine("CloseRotation", CloseRotation());
}

void Puerta::DoorRotation(bool abrePayer) {
    const veldrift::VeliPlayer* player = veldrift::VeliPlayer::Instance();
    const auto* control = player != nullptr ? player->getComponent<veldrift::ControlPlayer>() : nullptr;
    // The noisy swing needs haceRuidos and a player who is not sitting. Either branch overwrites
    // duration, including a value set in the scene.
    if (haceRuidos && control != nullptr && !control->isSit()) {
        runtime().link<GameGestorLink>().HaceRuido();
        duration = kNoisySwing;
    } else {
        duration = kQuietSwing;
    }
    if (isActive) return;
    counter = 0.0f;
    isActive = true;
    // Read afresh at each opening, since CloseRotation() swings back to this angle.
    defaultAngles = doorPivot ? doorPivot->eulerAngles() : glm::vec3(0.0f);
    targetRotation = {0.0f, abrePayer ? -kSwingDegrees : kSwingDegrees, 0.0f};
    openRotation = defaultAngles + targetRotation;
    startRoutine("DoorRotation", swingOpen(true));
}

// Makes no noise and leaves duration as it is. With abrePayer false the previous targetRotation is
// used again; true sets the cinema angle.
void Puerta::DoorCine(bool abrePayer) {
    if (isActive) return;
    counter = 0.0f;
    isActive = true;
    defaultAngles = doorPivot ? doorPivot->eulerAngles() : glm::vec3(0.0f);
    openRotation = defaultAngles + targetRotation;
    if (abrePayer) {
        targetRotation = {0.0f, -kCinemaDegrees, 0.0f};
        openRotation = defaultAngles + targetRotation;
    }
    startRoutine(swingOpen(false));
}

dusk::Routine Puerta::swingOpen(bool mayCloseAgain) {
    while (counter < duration) {
        counter += runtime().time().deltaTime();
        LerpDoor(defaultAngles, openRotation, counter);
        setCollider(false);
        co_await dusk::WaitFrame{};
    }
    finishOpening();
    if (mayCloseAgain && closeAgain) {
        co_await dusk::WaitSeconds{waitInterval};
        close();
    }
}

void Puerta::finishOpening() {
    // The carving obstacle keeps navigation clear of the open door; CloseRotation() switches it
    // off again once the door is shut.
    if (obs) {
        obs->setCarving(true);
        obs->setEnabled(true);
    }
    isClosed = false;
    setPrompt("Close");
    setCollider(true);
    dusk::events::door(runtime().journal(), object().name(), true);
}

dusk::Routine Puerta::CloseRotation() {
    while (counter > 0.0f) {
        setCollider(false);
        // Lowered before the lerp, so the last step is at 0 or below, clamps to 0 and lands on the
        // starting angle.
        counter -= runtime().time().deltaTime();
        LerpDoor(defaultAngles, openRotation, counter);
        co_await dusk::WaitFrame{};
    }
    setPrompt("Open");
    if (obs) {
        obs->setCarving(false);
        obs->setEnabled(false);
    }
    // Only from here on can DoorRotation() or DoorCine() start another opening.
    isActive = false;
    isClosed = true;
    setCollider(true);
    dusk::events::door(runtime().journal(), object().name(), false);
}

void Puerta::setCollider(bool on) {
    if (MiBox) MiBox->setEnabled(on);
}

void Puerta::setPrompt(const char* term) {
    if (msgDoor) msgDoor->interactionString = msgDoor->translate(term);
}
