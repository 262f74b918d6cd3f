/*
 * Ties the scene's colliders and rigidbodies to the physics world. add and remove keep the
 * collider list, the handle map and the world in step, and a valid id_ marks a collider as
 * entered. A fixed step pushes changed transforms, layers and tags into the world, steps it,
 * writes moved bodies back to the scene and then delivers events. The world names colliders by
 * handle, and pairs_ holds the pairs that have entered, so Stay and Exit go out only for those.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/base/Log.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Runtime.h"


namespace dusk {

PhysicsSystem::PhysicsSystem(Runtime& runtime, const LayerMatrix& layers) : runtime_(runtime), world_(layers) {
    runtime_.setService(this);
    runtime_.setService(&physics_);
    runtime_.addSystem(this);
}

PhysicsSystem::~PhysicsSystem() {
    runtime_.removeSystem(this);
    runtime_.setService<PhysicsSystem>(nullptr);
    runtime_.setService<Physics>(nullptr);
    // Colliders outliving the system forget it; nothing is delivered any more.
    for (Collider* c : colliders_) {
        if (Rigidbody* body = c->attachedRigidbody(); body != nullptr && body->collider_ == c) body->collider_ = nullptr;
        // Must happen in the destructor's body, while the world_ member still exists.
        c->releaseFrom(world_);
        c->id_ = {};
        c->system_ = nullptr;
    }
}

Collider* PhysicsSystem::colliderOf(std::uint64_t handle) const {
    const auto it = byHandle_.find(handle);
    return it != byHandle_.end() ? it->second : nullptr;
}

Collider* PhysicsSystem::colliderOf(ColliderId id) const { return colliderOf(world_.userHandle(id)); }

MeshId PhysicsSystem::primitiveMesh(MeshPrimitive primitive) {
    // A reference into the cache, so the assignment below stores the id and each primitive is
    // built once; None stays invalid.
    MeshId& mesh = primitives_[static_cast<std::size_t>(primitive)];
    if (!mesh.valid() && primitive != MeshPrimitive::None) {
        // The dusk:: is needed because the member function hides the free function of the same
        // name.
        const ColliderMeshData data = dusk::primitiveMesh(primitive);
        mesh = world_.createMesh(data.vertices, data.indices);
    }
    return mesh;
}

// --- colliders entering and leaving ---

void PhysicsSystem::add(Collider& c) {
    if (c.id_.valid()) return;
    ColliderDesc desc;
    if (!c.buildShape(world_, desc.shape)) return;
    const Transform& t = c.transform();
    desc.position = t.position();
    desc.rotation = t.rotation();
    desc.scale = t.lossyScale();
    desc.trigger = c.isTrigger;
    desc.layer = c.object().layer();
    desc.tag = c.object().tag();
    desc.userHandle = nextHandle_;
    const ColliderId id = c.createIn(world_, desc);
    if (!id.valid()) {
        Log::error(std::string(c.typeName()) + " on " + t.path() + ": could not enter the physics world");
        return;
    }
    // Advanced only when a collider has entered. A collider that leaves and returns gets a new
    // handle, so events carrying its old one no longer find it.
    ++nextHandle_;
    c.id_ = id;
    c.handle_ = desc.userHandle;
    // Layer and tag are remembered as last sent to the world; syncMoved compares against them.
    c.layer_ = desc.layer;
    c.tag_ = desc.tag;
    c.index_ = colliders_.size();
    colliders_.push_back(&c);
    byHandle_.emplace(c.handle_, &c);
    if (Rigidbody* body = c.attachedRigidbody(); body != nullptr && body->collider_ == nullptr) bindBody(*body);
}

void PhysicsSystem::remove(Collider& c) {
    if (!c.id_.valid()) return;
    // Comes first, because the Exit calls still need the handle in byHandle_ and the id for
    // velocities.
    endPairsOf(c.handle_);
    Rigidbody* body = c.attachedRigidbody();
    const bool carriedBody = body != nullptr && body->collider_ == &c;
    if (carriedBody) body->unbind();
    c.releaseFrom(world_);
    c.id_ = {};
    byHandle_.erase(c.handle_);
    // Removal without shifting: taking A out of [A, B, C] moves C to place 0, updates its index_
    // to 0 and drops the last entry. The order of colliders_ therefore means nothing.
    colliders_[c.index_] = colliders_.back();
    colliders_[c.index_]->index_ = c.index_;
    colliders_.pop_back();
    if (carriedBody) bindBody(*body); // another collider of the object may carry it now
}

void PhysicsSystem::bindBody(Rigidbody& body) {
    // The first collider of the object in the world; a character's capsule never takes a body.
    for (const auto& component : body.object().components()) {
        auto* c = dynamic_cast<Collider*>(component.get());
        if (c == nullptr || !c->id_.valid() || dynamic_cast<CharacterController*>(c) != nullptr) continue;
        body.bind(*c);
        return;
    }
}

// --- the fixed step ---

void PhysicsSystem::fixedStep(float dt) {
    // Scene changes go in before the step, and poses come back before events, so handlers see the
    // transforms the step produced.
    syncMoved();
    world_.step(dt);
    writeBackPoses();
    deliverEvents();
}

void PhysicsSystem::syncTransforms() { syncMoved(); }

void PhysicsSystem::syncMoved() {
    for (Collider* c : colliders_) {
        Transform& t = c->transform();
        if (t.hasChanged) {
            c->followTransform(world_);
            // The flag is not cleared yet: a second collider on the same object shares this
            // transform and must also see the change.
            synced_.push_back(&t);
        }
        const SceneObject& o = c->object();
        if (o.layer() != c->layer_) {
            c->layer_ = o.layer();
            world_.setLayer(c->id_, c->layer_);
        }
        if (o.tag() != c->tag_) {
            c->tag_ = o.tag();
            world_.setTag(c->id_, c->tag_);
        }
    }
    for (Transform* t : synced_) t->hasChanged = false;
    synced_.clear();
}

// Walks down from a transform whose pose was just written, bringing along colliders that the
// simulation did not move itself. body is the collider that carries this part of the tree and is
// skipped; a child with a dynamic body takes over that role for its own subtree.
void PhysicsSystem::syncCarried(Transform& moved, const Collider& body) {
    // Other colliders of the body's object and of its children move with it.
    for (const auto& component : moved.object().components()) {
        auto* c = dynamic_cast<Collider*>(component.get());
        if (c != nullptr && c != &body && c->id_.valid()) c->followTransform(world_);
    }
    // A child with a simulated body of its own (a ragdoll's bone) stays where
    // the simulation put it, whichever of the two poses is written first.
    for (int i = 0; i < moved.childCount(); ++i) {
        Transform& child = *moved.child(i);
        if (const Collider* own = ownDynamicBody(child)) {
            // The child's own pose is set before going deeper, so that its descendants follow the
            // final one.
            child.setPositionAndRotation(world_.position(own->id_), world_.rotation(own->id_));
            syncCarried(child, *own);
        } else {
            syncCarried(child, body);
        }
        // Its colliders have been moved already; a flag left on would make the next syncMoved do
        // it again.
        child.hasChanged = false;
    }
}

// Gives null for a child with no Rigidbody, with one that has no collider bound, or with one that
// is not dynamic. Such a child is carried along by its parent.
const Collider* PhysicsSystem::ownDynamicBody(const Transform& t) const {
    const Rigidbody* body = t.object().getComponent<Rigidbody>();
    const Collider* c = body != nullptr ? body->collider() : nullptr;
    return c != nullptr && world_.isDynamic(c->id_) ? c : nullptr;
}

void PhysicsSystem::writeBackPoses() {
    for (const BodyPose& pose : world_.movedBodies()) {
        Collider* c = colliderOf(pose.userHandle);
        if (c == nullptr) continue;
        Transform& t = c->transform();
        t.setPositionAndRotation(pose.position, pose.rotation);
        syncCarried(t, *c);
        t.hasChanged = false; // the body is already there; setting its pose again would keep it awake
    }
}

// --- contacts and triggers ---

bool PhysicsSystem::sameBody(const Collider& a, const Collider& b) {
    // A collider below a body's object moves with that body: they never touch each other.
    const Rigidbody* body = a.object().getComponentInParent<Rigidbody>();
    // The null test matters: two colliders without any Rigidbody above them would otherwise
    // compare equal and never report a touch.
    return body != nullptr && body == b.object().getComponentInParent<Rigidbody>();
}

void PhysicsSystem::deliverEvents() {
    for (const PhysicsEvent& e : world_.events()) {
        Collider* self = colliderOf(e.selfHandle);
        Collider* other = colliderOf(e.otherHandle);
        if (self == nullptr || other == nullptr) continue; // one of them already left and ended the pair
        const PairKey key{e.selfHandle, e.otherHandle, e.trigger};
        switch (e.type) {
        case PhysicsEventType::Enter:
            // A pair that never entered never stays or exits either.
            if (sameBody(*self, *other) || !pairs_.insert(key).second) continue;
            break;
        case PhysicsEventType::Stay:
            // Fails for pairs refused at Enter and for pairs that endPairsOf has already closed.
            if (!pairs_.contains(key)) continue;
            break;
        case PhysicsEventType::Exit:
            if (pairs_.erase(key) == 0) continue;
            break;
        }
        deliver(e.type, e.trigger, *self, *other, e.point, e.normal);
    }
}

void PhysicsSystem::endPairsOf(std::uint64_t handle) {
    std::vector<PairKey> ending;
    for (const PairKey& key : pairs_) {
        if (key.self == handle || key.other == handle) ending.push_back(key);
    }
    // All the keys are erased before any handler runs, so a handler that removes a collider cannot
    // cause the same Exit twice. They are gathered in a list first because erasing while looping
    // over pairs_ would break the loop.
    for (const PairKey& key : ending) pairs_.erase(key);
    for (const PairKey& key : ending) {
        // Looked up anew for each key, as an earlier handler may have removed either collider.
        Collider* self = colliderOf(key.self);
        Collider* other = colliderOf(key.other);
        if (self != nullptr && other != nullptr) deliver(PhysicsEventType::Exit, key.trigger, *self, *other, {}, {});
    }
}

// Calls the handlers on self's object only. Triggers pass the other collider and leave the
// Collision at its defaults.
void PhysicsSystem::deliver(PhysicsEventType type, bool trigger, Collider& self, Collider& other,
                            const glm::vec3& point, const glm::vec3& normal) {
    Collision collision;
    if (!trigger) {
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        collision.point = point;
        collision.normal = normal;
        // Velocity of other as seen from self: with other at 3 and self at -1 along x, the result
        // is 4.
        collision.relativeVelocity = world_.linearVelocity(other.id_) - world_.linearVelocity(self.id_);
    }
    // By index: a handler may add components to the object.
    const auto& components = self.object().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        switch (type) {
        case PhysicsEventType::Enter:
            trigger ? c.onTriggerEnter(other) : c.onCollisionEnter(collision);
            break;
        case PhysicsEventType::Stay:
            trigger ? c.onTriggerStay(other) : c.onCollisionStay(collision);
            break;
        case PhysicsEventType::Exit:
            trigger ? c.onTriggerExit(other) : c.onCollisionExit(collision);
            break;
        }
    }
}

} // namespace dusk
