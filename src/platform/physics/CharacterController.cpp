/*
 * Connects a scene object to a CharacterMover, which owns the physics capsule and does the
 * sweeping. The mover exists only between createIn and releaseFrom; the settings live in the
 * component, so they can be changed at any time and take effect when a mover is made. Move carries
 * the object's position into the mover and the result back, and hits return through forwardHit.
 */
#include "platform/physics/CharacterController.h"

#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Runtime.h"

namespace dusk {

void CharacterController::describe(TypeBuilder<CharacterController>& t) {
    t.field("center", &CharacterController::center)
        .field("height", &CharacterController::height_, kExtent)
        .field("radius", &CharacterController::radius_, kExtent)
        .field("stepOffset", &CharacterController::stepOffset_)
        .field("slopeLimit", &CharacterController::slopeLimit_)
        .needsVolume();
}

bool CharacterController::buildShape(PhysicsWorld&, ShapeDesc& out) {
    out.kind = ShapeKind::Capsule;
    out.center = center;
    out.radius = radius_;
    out.height = height_;
    return true;
}

// Takes the place of plain collider creation: the mover creates the collider itself, and only its
// id is handed back.
ColliderId CharacterController::createIn(PhysicsWorld& world, const ColliderDesc& desc) {
    CharacterDesc character;
    character.position = desc.position;
    character.center = center;
    character.height = height_;
    character.radius = radius_;
    character.stepOffset = stepOffset_;
    character.slopeLimit = slopeLimit_;
    character.layer = desc.layer;
    character.tag = desc.tag;
    character.userHandle = desc.userHandle;
    mover_ = std::make_unique<CharacterMover>(world, character);
    // Capturing this is sound because the component owns the mover and with it the callback.
    mover_->setHitCallback([this](const CharacterHit& hit) { forwardHit(hit); });
    return mover_->collider();
}

void CharacterController::releaseFrom(PhysicsWorld&) { mover_.reset(); }

void CharacterController::followTransform(PhysicsWorld&) { placeAtObject(); }

void CharacterController::placeAtObject() {
    const glm::vec3 at = transform().position();
    // Needs a mover. The exact comparison holds because Move copies the mover's position to the
    // object, so a difference means that something else moved it.
    if (at != mover_->position()) mover_->place(at);
}

std::uint8_t CharacterController::Move(const glm::vec3& motion) {
    if (!mover_) return CollidedNone;
    // Picks up outside changes first; otherwise the sweep would start at the old place and undo
    // them.
    placeAtObject();
    const std::uint8_t flags = mover_->move(motion, runtime().time().deltaTime());
    transform().setPosition(mover_->position());
    return flags;
}

void CharacterController::forwardHit(const CharacterHit& hit) {
    if (!onHit_) return;
    ControllerColliderHit out;
    out.collider = system()->colliderOf(hit.userHandle);
    // A hit whose handle leads to no component is not passed on.
    if (out.collider == nullptr) return;
    out.rigidbody = hit.hasBody ? out.collider->attachedRigidbody() : nullptr;
    out.point = hit.point;
    out.normal = hit.normal;
    out.moveDirection = hit.moveDirection;
    out.moveLength = hit.moveLength;
    onHit_(out);
}

void CharacterController::setHeight(float height) {
    height_ = height;
    if (mover_) mover_->setHeight(height);
}

void CharacterController::setRadius(float radius) {
    radius_ = radius;
    if (mover_) mover_->setRadius(radius);
}

void CharacterController::setCenter(const glm::vec3& value) {
    center = value;
    if (mover_) mover_->setCenter(value);
}

void CharacterController::setStepOffset(float stepOffset) {
    stepOffset_ = stepOffset;
    if (mover_) mover_->setStepOffset(stepOffset);
}

void CharacterController::setSlopeLimit(float degrees) {
    slopeLimit_ = degrees;
    if (mover_) mover_->setSlopeLimit(degrees);
}

} // namespace dusk
