/*
 * Carries out the operations of a physics scene by finding a collider's record in the
 * Bullet-backed implementation, changing it and pushing the change into Bullet. A record's stored
 * description is the source: shape, scale, trigger and most body changes edit it and then rebuild
 * the Bullet object, while pose, layer and velocity changes act on the existing object. Setters
 * look records up with require, getters with find, and both yield null for an id that no longer
 * resolves. Exits caused between steps wait in a pending list. step() turns that list into the new
 * event list, simulates, and then collects contacts and moved poses for the caller to read before
 * the next step.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/base/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletWorld.h"

#include <string>

namespace dusk {

PhysicsWorld::PhysicsWorld(const LayerMatrix& layers) : impl_(std::make_unique<BulletWorld>(layers)) {}

// Defined here because unique_ptr needs the complete BulletWorld to delete it, and the header only
// forward-declares that class.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setLayerMatrix(const LayerMatrix& layers) {
    // Stored before the loop, so that the filter sees the new matrix when objects are added again.
    // Unlike setEnabled, this path queues no exits itself.
    impl_->layers = layers;
    // Re-adding every object makes the broadphase ask the filter again.
    for (auto& record : impl_->records) {
        if (record && record->inWorld) {
            impl_->removeFromWorld(*record);
            impl_->addToWorld(*record);
        }
    }
}

const LayerMatrix& PhysicsWorld::layers() const { return impl_->layers; }

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
    impl_->world.setGravity(bt::toBt(gravity));
    // Bullet keeps gravity per rigid body, and its world-level setter skips sleeping bodies. Each
    // live record is therefore visited again, which also keeps a body with useGravity off from
    // picking up the new value.
    for (auto& record : impl_->records) {
        if (record && record->alive) impl_->applyGravitySetting(*record);
    }
}

glm::vec3 PhysicsWorld::gravity() const { return bt::toGlm(impl_->world.getGravity()); }

MeshId PhysicsWorld::createMesh(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices) {
    return impl_->meshes.add(vertices, indices);
}

// --- colliders ---

ColliderId PhysicsWorld::createCollider(const ColliderDesc& desc) {
    if (!LayerMatrix::isLayer(desc.layer)) {
        Log::error("PhysicsWorld.createCollider: layer " + std::to_string(desc.layer) + " is outside 0..31 (tag '" +
                   desc.tag + "')");
        return {};
    }
    std::uint32_t slot;
    // Freed slots are reused last in, first out. The record array only grows when none is free, so
    // a slot number stays a valid index for as long as the world lives.
    if (!impl_->freeSlots.empty()) {
        slot = impl_->freeSlots.back();
        impl_->freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(impl_->records.size());
        impl_->records.push_back(std::make_unique<ColliderRecord>());
    }
    ColliderRecord& record = *impl_->records[slot];
    // Read before the record is reset, since the reset would lose the count. A slot whose last
    // collider had generation 4 hands out 5, so an old id with 4 no longer matches. Generation 0
    // is kept for "no collider".
    const std::uint32_t generation = record.generation + 1;
    record = ColliderRecord{};
    record.slot = slot;
    record.generation = generation;
    record.shape = desc.shape;
    record.position = desc.position;
    record.rotation = desc.rotation;
    record.scale = desc.scale;
    record.enabled = desc.enabled;
    record.trigger = desc.trigger;
    record.layer = desc.layer;
    // Tags are interned in the world because events and tag() hand out string views, which must
    // outlive the caller's string and the collider itself.
    record.tag = impl_->intern(desc.tag);
    record.userHandle = desc.userHandle;
    // When the Bullet object can't be built, the slot goes straight back to the free list and the
    // caller gets an invalid id. The record is marked alive only after success.
    if (!impl_->rebuild(record)) {
        impl_->freeSlots.push_back(slot);
        return {};
    }
    record.alive = true;
    return record.id();
}

void PhysicsWorld::destroyCollider(ColliderId id) {
    ColliderRecord* record = impl_->find(id);
    if (record == nullptr) return; // destroying twice is harmless
    // The order matters. Exits are queued while the record still describes the collider, and the
    // object leaves the world and its joints go before it is freed, because Bullet holds plain
    // pointers to it. The shape goes last, since the object points to it. The generation stays in
    // the record for the slot's next user.
    impl_->queueExits(*record);
    impl_->removeFromWorld(*record);
    impl_->joints.dropAll(*impl_, *record);
    record->object.reset();
    record->btShape.reset();
    record->alive = false;
    impl_->freeSlots.push_back(record->slot);
}

bool PhysicsWorld::isValid(ColliderId id) const { return impl_->find(id) != nullptr; }

void PhysicsWorld::setPose(ColliderId id, const glm::vec3& position, const glm::quat& rotation) {
    ColliderRecord* record = impl_->require(id, "setPose");
    if (record == nullptr) return;
    record->position = position;
    // Rotations that have drifted from unit length would skew the transform, so they are
    // normalized here. glm turns a zero quaternion into identity.
    record->rotation = glm::normalize(rotation);
    const btTransform transform = impl_->worldTransformOf(*record);
    record->object->setWorldTransform(transform);
    // A dynamic body is moved outright: its interpolation pose must follow, and it must wake to
    // react to its new surroundings. Its velocity is kept. A kinematic body is left out because
    // Bullet derives its velocity from the difference between the interpolation pose and the new
    // pose, which is how it pushes what it touches.
    if (btRigidBody* body = record->rigidBody(); body != nullptr && !body->isKinematicObject()) {
        body->setInterpolationWorldTransform(transform);
        body->activate(true);
    }
    // Refreshes the bounds in the broadphase at once. Otherwise queries made before the next step
    // would look for the collider at its old place.
    if (record->inWorld) impl_->world.updateSingleAabb(record->object.get());
}

// Like the other getters, this accepts a stale id and returns a neutral value: zero here, identity
// for the rotation and one for the scale.
glm::vec3 PhysicsWorld::position(ColliderId id) const {
    const ColliderRecord* record = impl_->find(id);
    return record ? record->position : glm::vec3(0.0f);
}

glm::quat PhysicsWorld::rotation(ColliderId id) const {
    const ColliderRecord* record = impl_->find(id);
    return record ? record->rotation : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void PhysicsWorld::setScale(ColliderId id, const glm::vec3& scale) {
    ColliderRecord* record = impl_->require(id, "setScale");
    // The comparison is exact, so setting the same scale each frame costs no rebuild.
    if (record == nullptr || record->scale == scale) return;
    record->scale = scale;
    impl_->rebuild(*record);
}

glm::vec3 PhysicsWorld::scale(ColliderId id) const {
    const ColliderRecord* record = impl_->find(id);
    return record ? record->scale : glm::vec3(1.0f);
}

void PhysicsWorld::setShape(ColliderId id, const ShapeDesc& shape) {
    ColliderRecord* record = impl_->require(id, "setShape");
    if (record == nullptr) return;
    const ShapeDesc previous = record->shape;
    record->shape = shape;
    // A shape that can't be built is rolled back: the previous description is restored and built
    // again, so the collider keeps its former shape.
    if (!impl_->rebuild(*record)) {
        record->shape = previous;
        impl_->rebuild(*record);
    }
}

// The pointer leads into the record. Records are allocated one by one, so it survives growth of
// the array, but its contents change with setShape and when the slot is reused.
const ShapeDesc* PhysicsWorld::shape(ColliderId id) const {
    const ColliderRecord* record = impl_->find(id);
    return record ? &record->shape : nullptr;
}

void PhysicsWorld::setEnabled(ColliderId id, bool enabled) {
    ColliderRecord* record = impl_->require(id, "setEnabled");
    if (record == nullptr || record->enabled == enabled) return;
    record->enabled = enabled;
    if (enabled) {
        impl_->addToWorld(*record);
    } else {
        // Queued before removal, so that whatever the collider was touching gets its exit with the
        // next step's events.
        impl_->queueExits(*record);
        impl_->removeFromWorld(*record);
    }
}

bool PhysicsWorld::isEnabled(ColliderId id) const {
    const ColliderRecord* record = impl_->find(id);
    return record && record->enabled;
}

void PhysicsWorld::setTrigger(ColliderId id, bool trigger) {
    ColliderRecord* record = impl_->require(id, "setTrigger");
    if (record == nullptr || record->trigger == trigger) return;
    record->trigger = trigger;
    impl_->rebuild(*record);
}

bool PhysicsWorld::isTrigger(ColliderId id) const {
    const ColliderRecord* record = impl_->find(id);
    return record && record->trigger;
}

void PhysicsWorld::setLayer(ColliderId id, int layer) {
    ColliderRecord* record = impl_->require(id, "setLayer");
    if (record == nullptr || record->layer == layer) return;
    if (!LayerMatrix::isLayer(layer)) {
        Log::error("PhysicsWorld.setLayer: layer " + std::to_string(layer) + " is outside 0..31 (tag '" +
                   std::string(record->tag) + "')");
        return;
    }
    record->layer = layer;
    // Bullet asks the collision filter when a pair forms, so the object is taken out and added
    // again for the new layer to count. A disabled collider just stores the layer.
    if (record->inWorld) {
        impl_->removeFromWorld(*record);
        impl_->addToWorld(*record);
    }
}

int PhysicsWorld::layer(ColliderId id) const {
    const ColliderRecord* record = impl_->find(id);
    return record ? record->layer : 0;
}

void PhysicsWorld::setTag(ColliderId id, std::string_view tag) {
    if (ColliderRecord* record = impl_->require(id, "setTag")) record->tag = impl_->intern(tag);
}

std::string_view PhysicsWorld::tag(ColliderId id) const {
    const ColliderRecord* record = impl_->find(id);
    return record ? record->tag : std::string_view{};
}

std::uint64_t PhysicsWorld::userHandle(ColliderId id) const {
    const ColliderRecord* record = impl_->find(id);
    // Zero means no object; PhysicsSystem numbers its handles from 1.
    return record ? record->userHandle : 0;
}

// --- rigid bodies ---

void PhysicsWorld::attachBody(ColliderId id, const BodyDesc& body) {
    ColliderRecord* record = impl_->require(id, "attachBody");
    if (record == nullptr) return;
    BodyDesc wanted = body;
    if (record->shape.kind == ShapeKind::Mesh && !wanted.kinematic) {
        Log::warning("PhysicsWorld.attachBody: mesh collider (tag '" + std::string(record->tag) +
                     "') cannot be dynamic; its body is kinematic");
        // The request is downgraded instead of refused, so the collider still gets a body.
        // setKinematic keeps the same rule by refusing to make a mesh dynamic.
        wanted.kinematic = true;
    }
    record->hasBody = true;
    record->body = wanted;
    impl_->rebuild(*record);
}

void PhysicsWorld::detachBody(ColliderId id) {
    ColliderRecord* record = impl_->require(id, "detachBody");
    if (record == nullptr || !record->hasBody) return;
    // Joints refer to the rigid body, so they must go before the rebuild replaces it with an
    // object that has none.
    impl_->joints.dropAll(*impl_, *record);
    record->hasBody = false;
    impl_->rebuild(*record);
}

bool PhysicsWorld::hasBody(ColliderId id) const {
    const ColliderRecord* record = impl_->find(id);
    return record && record->hasBody;
}

bool PhysicsWorld::isDynamic(ColliderId id) const {
    const ColliderRecord* record = impl_->find(id);
    return record && record->isDynamic();
}

namespace {

// Passes null through, so callers cover a stale id and a collider without a body in one test.
// Their later use of the record relies on that test coming first.
btRigidBody* bodyOf(ColliderRecord* record) { return record ? record->rigidBody() : nullptr; }

} // namespace

void PhysicsWorld::setMass(ColliderId id, float mass) {
    ColliderRecord* record = impl_->require(id, "setMass");
    if (bodyOf(record) == nullptr || record->body.mass == mass) return;
    record->body.mass = mass;
    // Inertia depends on mass and shape together, so the body is rebuilt instead of patched.
    impl_->rebuild(*record);
}

float PhysicsWorld::mass(ColliderId id) const {
    const ColliderRecord* record = impl_->find(id);
    return record && record->hasBody ? record->body.mass : 0.0f;
}

void PhysicsWorld::setKinematic(ColliderId id, bool kinematic) {
    ColliderRecord* record = impl_->require(id, "setKinematic");
    if (bodyOf(record) == nullptr || record->body.kinematic == kinematic) return;
    if (!kinematic && record->shape.kind == ShapeKind::Mesh) {
        Log::warning("PhysicsWorld.setKinematic: mesh collider (tag '" + std::string(record->tag) +
                     "') stays kinematic");
        return;
    }
    record->body.kinematic = kinematic;
    impl_->rebuild(*record);
}

bool PhysicsWorld::isKinematic(ColliderId id) const {
    const ColliderRecord* record = impl_->find(id);
    return record && record->hasBody && record->body.kinematic;
}

void PhysicsWorld::setUseGravity(ColliderId id, bool useGravity) {
    ColliderRecord* record = impl_->require(id, "setUseGravity");
    if (bodyOf(record) == nullptr) return;
    record->body.useGravity = useGravity;
    impl_->applyGravitySetting(*record);
    // A sleeping body isn't integrated, so without this a resting body whose gravity is switched
    // would stay where it is.
    record->rigidBody()->activate(true);
}

bool PhysicsWorld::usesGravity(ColliderId id) const {
    const ColliderRecord* record = impl_->find(id);
    return record && record->hasBody && record->body.useGravity;
}

void PhysicsWorld::setLinearVelocity(ColliderId id, const glm::vec3& velocity) {
    btRigidBody* body = bodyOf(impl_->require(id, "setLinearVelocity"));
    if (body == nullptr || body->isKinematicObject()) return;
    body->setLinearVelocity(bt::toBt(velocity));
    // Only a nonzero velocity wakes the body: (0, 3, 0) gives 9 and wakes it, while zeroing a
    // sleeping body leaves it asleep.
    if (glm::dot(velocity, velocity) > 0.0f) body->activate(true);
}

glm::vec3 PhysicsWorld::linearVelocity(ColliderId id) const {
    btRigidBody* body = bodyOf(impl_->find(id));
    return body ? bt::toGlm(body->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::setAngularVelocity(ColliderId id, const glm::vec3& degreesPerSecond) {
    btRigidBody* body = bodyOf(impl_->require(id, "setAngularVelocity"));
    if (body == nullptr || body->isKinematicObject()) return;
    // Callers use degrees and Bullet uses radians, so 180 degrees per second is stored as about
    // 3.14. angularVelocity converts back.
    body->setAngularVelocity(bt::toBt(glm::radians(degreesPerSecond)));
    if (glm::dot(degreesPerSecond, degreesPerSecond) > 0.0f) body->activate(true);
}

glm::vec3 PhysicsWorld::angularVelocity(ColliderId id) const {
    btRigidBody* body = bodyOf(impl_->find(id));
    return body ? glm::degrees(bt::toGlm(body->getAngularVelocity())) : glm::vec3(0.0f);
}

void PhysicsWorld::addForce(ColliderId id, const glm::vec3& force) {
    btRigidBody* body = bodyOf(impl_->require(id, "addForce"));
    if (body == nullptr || body->isKinematicObject()) return;
    // Forces add up until a simulated step consumes them: two calls with 10 act as 20. A step with
    // dt 0 doesn't run Bullet and leaves them waiting.
    body->applyCentralForce(bt::toBt(force));
    body->activate(true);
}

void PhysicsWorld::addImpulse(ColliderId id, const glm::vec3& impulse) {
    btRigidBody* body = bodyOf(impl_->require(id, "addImpulse"));
    if (body == nullptr || body->isKinematicObject()) return;
    // The velocity changes by impulse over mass, so 6 on a mass of 2 adds 3.
    body->applyCentralImpulse(bt::toBt(impulse));
    body->activate(true);
}

void PhysicsWorld::addTorqueImpulse(ColliderId id, const glm::vec3& impulse) {
    btRigidBody* body = bodyOf(impl_->require(id, "addTorqueImpulse"));
    if (body == nullptr || body->isKinematicObject()) return;
    // The impulse goes in unconverted, unlike the degrees of setAngularVelocity.
    body->applyTorqueImpulse(bt::toBt(impulse));
    body->activate(true);
}

void PhysicsWorld::wakeUp(ColliderId id) {
    if (btRigidBody* body = bodyOf(impl_->require(id, "wakeUp"))) body->activate(true);
}

void PhysicsWorld::sleep(ColliderId id) {
    btRigidBody* body = bodyOf(impl_->require(id, "sleep"));
    if (body == nullptr || body->isKinematicObject()) return;
    // Both velocities are cleared so that the body doesn't resume its old motion when woken. The
    // state is forced because Bullet's ordinary setter ignores the request in some activation
    // states.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->forceActivationState(ISLAND_SLEEPING);
}

bool PhysicsWorld::isSleeping(ColliderId id) const {
    btRigidBody* body = bodyOf(impl_->find(id));
    // A body that is merely about to fall asleep still counts as awake.
    return body && body->getActivationState() == ISLAND_SLEEPING;
}

// --- joints ---

JointId PhysicsWorld::createJoint(const JointDesc& desc) { return impl_->joints.create(*impl_, desc); }

void PhysicsWorld::destroyJoint(JointId id) { impl_->joints.destroy(*impl_, id); }

bool PhysicsWorld::isValid(JointId id) const { return impl_->joints.isValid(id); }

float PhysicsWorld::hingeAngle(JointId id) const { return impl_->joints.hingeAngle(id); }

// --- simulation ---

namespace {

// Rebuild the broadphase trees top-down once this many objects were added
// since the last rebuild (a scene load); single additions balance themselves.
constexpr int kTreeRebuildThreshold = 256;
// Bullet moves resting objects into its tree of fixed objects one by one
// during the first steps after they are added; rebuild once they are there.
constexpr int kStepsUntilTreesSettle = 3;

} // namespace

void PhysicsWorld::step(float dt) {
    // Drops the last step's events and starts the new list with the exits queued since then. The
    // swap leaves the pending list empty, so exits caused while a caller walks events() wait for
    // the next step and don't disturb that list.
    impl_->events.clear();
    impl_->events.swap(impl_->pending);
    if (dt > 0.0f) {
        // No sub-stepping and no interpolation: exactly one internal step of dt.
        impl_->world.stepSimulation(dt, 0, dt);
    }
    // Runs even when dt is zero or negative, so queued exits are still delivered on a step that
    // simulates nothing.
    impl_->collectEvents();
    impl_->collectMovedBodies();

    // Example: 300 changes before a step set the countdown to 3, and the same step lowers it to 2.
    // The next step makes it 1, and the one after reaches 0 and optimizes once. Another large
    // batch in between restarts the countdown.
    if (impl_->treeChanges >= kTreeRebuildThreshold) {
        impl_->treeChanges = 0;
        impl_->stepsUntilTreeRebuild = kStepsUntilTreesSettle;
    }
    if (impl_->stepsUntilTreeRebuild > 0 && --impl_->stepsUntilTreeRebuild == 0) impl_->broadphase.optimize();
}

// The reference stays the same, but step() replaces the contents, so a caller that needs events
// for longer must copy them.
const std::vector<PhysicsEvent>& PhysicsWorld::events() const { return impl_->events; }

const std::vector<BodyPose>& PhysicsWorld::movedBodies() const { return impl_->moved; }

} // namespace dusk
