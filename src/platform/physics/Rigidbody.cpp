/*
 * Holds a body's settings and forwards them to the physics world while a collider is bound.
 * Without a world the stored fields are what counts; with one, the world owns the current
 * velocities. bind() pushes the stored values into the world and unbind() reads the velocities
 * back, so motion survives leaving and entering again. Forces, impulses and sleep calls have no
 * stored copy and do nothing while unbound.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Positive.h"
#include "platform/scene/Runtime.h"

namespace dusk {

namespace {
// Scene files refuse a mass outside (0, this] kilograms.
constexpr Positive kMass{1.0e6f};
} // namespace

void Rigidbody::describe(TypeBuilder<Rigidbody>& t) {
    t.field("mass", &Rigidbody::mass_, kMass)
        .field("isKinematic", &Rigidbody::isKinematic_)
        .field("useGravity", &Rigidbody::useGravity_)
        .field("drag", &Rigidbody::drag_)
        .field("angularDrag", &Rigidbody::angularDrag_)
        .field("velocity", &Rigidbody::velocity_)
        .field("angularVelocity", &Rigidbody::angularVelocity_)
        .operation("setKinematic", &Rigidbody::setKinematic)
        .operation("setUseGravity", &Rigidbody::setUseGravity)
        .operation("sleep", &Rigidbody::sleep)
        .operation("wakeUp", &Rigidbody::wakeUp);
}

void Rigidbody::onEnable() {
    // Already bound, so there is nothing to ask the system for.
    if (collider_ != nullptr) return;
    if (PhysicsSystem* system = runtime().service<PhysicsSystem>()) system->bindBody(*this);
}

void Rigidbody::onDestroy() {
    // Detaching comes first because unbind() clears collider_, which both world() and bodyId()
    // depend on.
    if (PhysicsWorld* w = world()) w->detachBody(bodyId());
    unbind();
}

BodyDesc Rigidbody::desc() const {
    BodyDesc d;
    d.mass = mass_;
    d.kinematic = isKinematic_;
    d.useGravity = useGravity_;
    d.linearDamping = drag_;
    d.angularDamping = angularDrag_;
    return d;
}

PhysicsWorld* Rigidbody::world() const {
    // Null without a collider or while the collider belongs to no system; the other methods use
    // this as their test for being in the world.
    return collider_ != nullptr && collider_->system() != nullptr ? &collider_->system()->world() : nullptr;
}

ColliderId Rigidbody::bodyId() const { return collider_ != nullptr ? collider_->colliderId() : ColliderId{}; }

void Rigidbody::bind(Collider& collider) {
    collider_ = &collider;
    // Dereferenced unchecked: the collider must already have its system when bind() is called.
    PhysicsWorld& w = *world();
    // The body is attached before its velocities are set, as those calls address it by the same
    // id.
    w.attachBody(bodyId(), desc());
    w.setLinearVelocity(bodyId(), velocity_);
    w.setAngularVelocity(bodyId(), angularVelocity_);
}

void Rigidbody::unbind() {
    // Keep the motion, so a body that re-enters the world goes on moving.
    if (PhysicsWorld* w = world()) {
        velocity_ = w->linearVelocity(bodyId());
        angularVelocity_ = w->angularVelocity(bodyId());
    }
    collider_ = nullptr;
}

void Rigidbody::setMass(float mass) {
    // Stored first in any case, so a later bind() picks it up through desc().
    mass_ = mass;
    if (PhysicsWorld* w = world()) w->setMass(bodyId(), mass);
}

void Rigidbody::setKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    if (PhysicsWorld* w = world()) w->setKinematic(bodyId(), kinematic);
}

void Rigidbody::setUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (PhysicsWorld* w = world()) w->setUseGravity(bodyId(), useGravity);
}

glm::vec3 Rigidbody::velocity() const {
    const PhysicsWorld* w = world();
    // Simulation steps change the world's value, not the stored one, so the world is asked
    // whenever there is one.
    return w != nullptr ? w->linearVelocity(bodyId()) : velocity_;
}

void Rigidbody::setVelocity(const glm::vec3& velocity) {
    velocity_ = velocity;
    if (PhysicsWorld* w = world()) w->setLinearVelocity(bodyId(), velocity);
}

glm::vec3 Rigidbody::angularVelocity() const {
    const PhysicsWorld* w = world();
    return w != nullptr ? w->angularVelocity(bodyId()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(const glm::vec3& degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (PhysicsWorld* w = world()) w->setAngularVelocity(bodyId(), degreesPerSecond);
}

void Rigidbody::addForce(const glm::vec3& force) {
    if (PhysicsWorld* w = world()) w->addForce(bodyId(), force);
}

void Rigidbody::addImpulse(const glm::vec3& impulse) {
    if (PhysicsWorld* w = world()) w->addImpulse(bodyId(), impulse);
}

void Rigidbody::addTorqueImpulse(const glm::vec3& impulse) {
    if (PhysicsWorld* w = world()) w->addTorqueImpulse(bodyId(), impulse);
}

void Rigidbody::sleep() {
    if (PhysicsWorld* w = world()) w->sleep(bodyId());
}

void Rigidbody::wakeUp() {
    if (PhysicsWorld* w = world()) w->wakeUp(bodyId());
}

bool Rigidbody::isSleeping() const {
    const PhysicsWorld* w = world();
    // An unbound body reports that it is awake.
    return w != nullptr && w->isSleeping(bodyId());
}

} // namespace dusk
