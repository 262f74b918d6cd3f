/*
 * Ties a collider component's life to the physics world: enabling it looks up the physics system
 * and registers there, while disabling or destroying it takes the collider out again. The virtual
 * hooks at the end are the default way to create, release and move the world's collider.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Runtime.h"

namespace dusk {

SceneObject& Collision::gameObject() const { return collider->object(); }

void Collider::onEnable() {
    system_ = runtime().service<PhysicsSystem>();
    if (system_ != nullptr) system_->add(*this);
}

void Collider::onDisable() { leaveWorld(); }

void Collider::onDestroy() { leaveWorld(); }

void Collider::leaveWorld() {
    // Disabling and destroying both arrive here, and the id test skips removal when the collider
    // is already out.
    if (system_ != nullptr && id_.valid()) system_->remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return getComponent<Rigidbody>(); }

void Collider::refreshShape() {
    if (system_ == nullptr || !id_.valid()) return;
    PhysicsWorld& world = system_->world();
    ShapeDesc shape;
    // If no shape can be built, the world keeps the old one, but the trigger flag is still
    // applied.
    if (buildShape(world, shape)) world.setShape(id_, shape);
    world.setTrigger(id_, isTrigger);
}

ColliderId Collider::createIn(PhysicsWorld& world, const ColliderDesc& desc) { return world.createCollider(desc); }

void Collider::releaseFrom(PhysicsWorld& world) { world.destroyCollider(id_); }

void Collider::followTransform(PhysicsWorld& world) {
    const Transform& t = transform();
    world.setScale(id_, t.lossyScale());
    world.setPose(id_, t.position(), t.rotation());
}

} // namespace dusk
