/*
 * Makes and ends the world's joint as the component starts, is enabled, disabled or destroyed.
 * Connecting gathers both collider ids, the anchor and the axis, lets the derived class add its
 * kind and limits, and keeps the id the world returns.
 */
#include "platform/physics/Joint.h"

#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Runtime.h"

namespace dusk {

namespace {

ColliderId bodyIdOf(const Rigidbody* body) {
    return body != nullptr && body->collider() != nullptr ? body->collider()->colliderId() : ColliderId{};
}

} // namespace

void Joint::start() { connect(); }

void Joint::onEnable() {
    // An enable that comes before the first start is skipped, because start() makes that joint.
    if (started()) connect();
}

void Joint::onDisable() { disconnect(); }

void Joint::onDestroy() { disconnect(); }

bool Joint::isConnected() const {
    const PhysicsWorld* w = world();
    return w != nullptr && w->isValid(id_);
}

PhysicsWorld* Joint::world() const {
    PhysicsSystem* system = runtime().service<PhysicsSystem>();
    return system != nullptr ? &system->world() : nullptr;
}

void Joint::connect() {
    PhysicsWorld* w = world();
    // A joint that still exists is kept, so repeated calls do not make a second one.
    if (w == nullptr || w->isValid(id_)) return;
    JointDesc desc;
    desc.body = bodyIdOf(getComponent<Rigidbody>());
    desc.connected = bodyIdOf(connectedBody.get());
    desc.anchor = anchor;
    desc.axis = axis;
    fill(desc);
    // An unset connectedBody passes and joins to the world; a set one must have a valid collider
    // id.
    if (!desc.body.valid() || (connectedBody && !desc.connected.valid())) {
        Log::warning(std::string(typeName()) + " on " + transform().path() +
                     ": both ends need a Rigidbody in the physics world; not joined");
        return;
    }
    id_ = w->createJoint(desc);
}

void Joint::disconnect() {
    if (PhysicsWorld* w = world()) w->destroyJoint(id_);
    id_ = {};
}

} // namespace dusk
