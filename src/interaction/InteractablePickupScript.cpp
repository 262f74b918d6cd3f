/*
 * Tracks whether an object is in the hand and carries out what follows when it is taken, put back,
 * tossed or hits something. doPickupPutdown() switches pickedUp with its sounds and events, and
 * drop() completes a toss. update() and onCollisionEnter() share playImpactSounds and
 * beingPutBack, which decide whether an impact may be heard. generatePutBackPlace() builds a
 * separate object with a trigger and a DejarObjeto component where the pickup stands.
 */
#include "interaction/InteractablePickupScript.h"

#include "core/GestorIALink.h"
#include "interaction/DejarObjeto.h"
#include "interaction/InteractionLayers.h"
#include "interaction/InteractionSound.h"
#include "platform/base/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Runtime.h"

namespace veldrift {

namespace {

// The findable marker: a particle effect on the object's first child.
dusk::ParticleSystem* markerOf(const dusk::SceneObject& object) {
    // No children, or a first child without a particle system, both give null, so the callers test
    // the result.
    if (object.transform().childCount() == 0) return nullptr;
    return object.transform().child(0)->object().getComponent<dusk::ParticleSystem>();
}

// The put-back spot gets a trigger shaped like the pickup's first collider
// of the first kind found, in this order: mesh, sphere, capsule, box.
bool copyColliderShape(const dusk::SceneObject& from, dusk::SceneObject& to) {
    // The function returns at the first match, so the spot gets one collider even if the pickup
    // has several: a sphere and a box give a sphere. In each branch refreshShape() follows the
    // copied fields, so it works on the final values.
    if (const auto* mesh = from.getComponent<dusk::MeshCollider>()) {
        auto* made = to.addComponent<dusk::MeshCollider>();
        made->primitive = mesh->primitive;
        made->vertices = mesh->vertices;
        made->indices = mesh->indices;
        made->center = mesh->center;
        made->isTrigger = true;
        made->refreshShape();
        return true;
    }
    if (const auto* sphere = from.getComponent<dusk::SphereCollider>()) {
        auto* made = to.addComponent<dusk::SphereCollider>();
        made->radius = sphere->radius;
        made->center = sphere->center;
        made->isTrigger = true;
        made->refreshShape();
        return true;
    }
    if (const auto* capsule = from.getComponent<dusk::CapsuleCollider>()) {
        auto* made = to.addComponent<dusk::CapsuleCollider>();
        made->height = capsule->height;
        made->radius = capsule->radius;
        made->center = capsule->center;
        made->direction = capsule->direction;
        made->isTrigger = true;
        made->refreshShape();
        return true;
    }
    if (const auto* box = from.getComponent<dusk::BoxCollider>()) {
        auto* made = to.addComponent<dusk::BoxCollider>();
        made->size = box->size;
        made->center = box->center;
        made->isTrigger = true;
        made->refreshShape();
        return true;
    }
    // Reached when none of the four kinds is present. generatePutBackPlace() then warns, but still
    // finishes the spot.
    return false;
}

} // namespace

void InteractablePickupScript::awake() {
    interactionType = PICKUP;
    moveToNamedLayer(object(), "PickupObjects");
    if (autoGeneratePutBackObject) generatePutBackPlace();
}

void InteractablePickupScript::update() {
    if (!enableSounds) return;
    // Impacts stay silent until the countdown, 1 second by default, has run out, so an object that
    // settles on the floor right after the start is not heard. The time only runs while sounds are
    // enabled.
    if (!playImpactSounds) {
        impactSoundCountdown -= runtime().time().deltaTime();
        if (impactSoundCountdown <= 0.0f) playImpactSounds = true;
    }
    // doPickupPutdown(true) made the body kinematic; the next update() gives it the object's own
    // esKinematic setting and ends the phase in which impacts are ignored. Gravity is not touched
    // here.
    if (beingPutBack) {
        if (dusk::Rigidbody* body = rigidbody()) body->setKinematic(esKinematic);
        beingPutBack = false;
    }
}

void InteractablePickupScript::onCollisionEnter(const dusk::Collision& collision) {
    dusk::Rigidbody* body = rigidbody();
    // The kinematic test also leaves out an object in the hand, since moveObjectToPlayersHand()
    // makes it kinematic.
    if (body == nullptr || body->isKinematic() || !playImpactSounds || beingPutBack || !enableSounds) return;
    playSound(runtime(), impactSounds);
    if (collision.gameObject().layer() == kNoisyLayer) {
        // The creature comes to look where this object landed.
        runtime().link<GestorIALink>().Investigando(transform());
        playSound(runtime(), impactSounds);
        dusk::Log::message("Me han tirado");
    }
    // With esKinematic set, the object freezes at its first audible impact, and the test at the
    // top then ignores later ones. Without it, the object keeps moving and can sound again.
    body->setKinematic(esKinematic);
}

// The direction comes from pickedUp, not from the parameter: an object in the hand is let go, any
// other is taken. With pickedUp false, doPickupPutdown(true) is therefore still a pickup, and
// putback is ignored.
void InteractablePickupScript::doPickupPutdown(bool putback) {
    stopMarker();
    if (pickedUp) {
        pickedUp = false;
        // For a toss the work stops here; tossObject() then calls drop(), which sees to the event,
        // the marker and gravity.
        if (!putback) return;
        if (enableSounds) {
            beingPutBack = true;
            playSound(runtime(), putBackSounds);
        }
        // Under REPEAT the event fires at each put-back; under another mode the flag limits it to
        // the first.
        if (!putbackEventFiredOnce || putbackRepeatMode == REPEAT) {
            putbackEventFiredOnce = true;
            OnPutBackEvent.invoke();
        }
        if (dusk::Rigidbody* body = rigidbody()) {
            body->setKinematic(true);
            body->setUseGravity(false);
        }
        // Depositar() moves the object and its children to the PickupObjects layer after this
        // call, so layer 0 does not last there.
        object().setLayer(0);
        dusk::Log::message("entregado");
        return;
    }
    // The object may be taken again before update() has ended the put-back. A flag left set would
    // make update() apply esKinematic to a body that is already in the hand.
    beingPutBack = false;
    pickedUp = true;
    if (enableSounds) playSound(runtime(), pickupSounds);
    if (!pickupEventFiredOnce || pickupRepeatMode == REPEAT) {
        pickupEventFiredOnce = true;
        OnPickupEvent.invoke();
    }
}

void InteractablePickupScript::drop() {
    OnDropEvent.invoke();
    playMarker();
    // DropHeldObject() has already cleared this through doPickupPutdown(), but a toss from
    // holdObjectFromInventory() has not.
    pickedUp = false;
    if (dusk::Rigidbody* body = rigidbody()) body->setUseGravity(true);
}

bool InteractablePickupScript::isCurrentlyPickedUp() const {
    dusk::Log::message("cuantas cosas");
    return pickedUp;
}

void InteractablePickupScript::generatePutBackPlace() {
    dusk::SceneObject* spot = object().scene().createObject(object().name() + "PutBackObject");
    // The spot is a scene object of its own, so it keeps this pose when the pickup is carried
    // away.
    spot->transform().setPositionAndRotation(transform().position(), transform().rotation());
    spot->transform().setLocalScale(transform().localScale());
    if (!copyColliderShape(object(), *spot)) {
        dusk::Log::warning("OrvInteractablePickupScript:: Object '" + object().name() +
                           "' has a collider kind that put-back spots do not handle; its spot has no collider.");
    }
    auto* place = spot->addComponent<DejarObjeto>();
    place->assignMatchingForObject(object());
    place->setInteractionDistance(interactionDistance);
}

dusk::Rigidbody* InteractablePickupScript::rigidbody() const { return getComponent<dusk::Rigidbody>(); }

void InteractablePickupScript::stopMarker() {
    if (dusk::ParticleSystem* marker = markerOf(object())) {
        marker->Stop();
        marker->Clear();
    }
}

void InteractablePickupScript::playMarker() {
    if (dusk::ParticleSystem* marker = markerOf(object())) marker->Play();
}

} // namespace veldrift
