/*
 * Keeps a Bullet dynamics world in line with a table of collider records, and turns what Bullet
 * finds back into events and poses. rebuild makes the Bullet object for a record, addToWorld and
 * removeFromWorld move it in and out together with its joints, and PairFilter decides which pairs
 * get looked at. collectEvents and collectMovedBodies read the results of a simulation step, so
 * they belong after it. The user pointer set in rebuild leads from an object back to its record,
 * so a record must keep its address while its object exists.
 */
#include "platform/physics/BulletWorld.h"

#include "platform/base/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ShapeBuilder.h"

#include <algorithm>
#include <string>

namespace dusk {

namespace {

// A manifold point counts as touching when it is at most this far apart.
// Resting bodies hover within Bullet's contact margin, so solid contacts get
// a little slack; trigger volumes need a real overlap.
constexpr float kContactTouchDistance = 0.01f;
constexpr float kTriggerTouchDistance = 0.0f;

bool isTriggerPair(const ColliderRecord& a, const ColliderRecord& b) { return a.trigger || b.trigger; }

} // namespace

// Objects without a record pass unfiltered. Otherwise the layers decide first, then the kind of
// pair: a trigger and a wall that both lack a body are refused, and giving either of them a body
// lets the pair through.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const auto* a = BulletWorld::recordOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const auto* b = BulletWorld::recordOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if (a == nullptr || b == nullptr) return true;
    if (!layers_.collides(a->layer, b->layer)) return false;
    if (isTriggerPair(*a, *b)) return a->hasBody || b->hasBody;
    return a->isDynamic() || b->isDynamic();
}

BulletWorld::BulletWorld(const LayerMatrix& matrix) : layers(matrix) {
    world.getPairCache()->setOverlapFilterCallback(&pairFilter);
    // Static colliders only move when the scene moves them; their bounds are
    // refreshed then instead of every step.
    world.setForceUpdateAllAabbs(false);
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Six solver rounds: enough for props resting on floors and furniture,
    // and the usual default of game physics; Bullet's ten cost half again.
    world.getSolverInfo().m_numIterations = 6;
    records.emplace_back(); // slot 0 is never used, so a zero id is always invalid
}

// Joints go first, while the bodies they connect still exist. The objects must then leave the
// world by hand: records is declared after world and so is destroyed before it, which would leave
// the world holding pointers to freed objects.
BulletWorld::~BulletWorld() {
    joints.clear(*this);
    for (auto& record : records) {
        if (record && record->inWorld) removeFromWorld(*record);
    }
}

ColliderRecord* BulletWorld::find(ColliderId id) const {
    if (!id.valid() || id.slot >= records.size()) return nullptr;
    ColliderRecord* record = records[id.slot].get();
    // The generation tells apart successive users of one slot, so an old id does not find the
    // collider that took the slot over.
    if (record == nullptr || !record->alive || record->generation != id.generation) return nullptr;
    return record;
}

ColliderRecord* BulletWorld::require(ColliderId id, const char* operation) const {
    ColliderRecord* record = find(id);
    if (record == nullptr) {
        Log::warning(std::string("PhysicsWorld.") + operation + ": collider " + std::to_string(id.slot) + "/" +
                     std::to_string(id.generation) + " does not exist");
    }
    return record;
}

const ColliderRecord* BulletWorld::recordOf(const btCollisionObject* object) {
    return object == nullptr ? nullptr : static_cast<const ColliderRecord*>(object->getUserPointer());
}

bool BulletWorld::accepts(const ColliderRecord& record, const QueryFilter& filter) const {
    // The mask holds one bit per layer: a record on layer 3 passes only if bit 3 is set.
    if (((filter.layerMask >> record.layer) & 1u) == 0) return false;
    if (record.trigger && !filter.hitTriggers) return false;
    return record.id() != filter.ignore;
}

// A tag that is already in the set yields the stored string, so equal tags share one view.
std::string_view BulletWorld::intern(std::string_view tag) { return *tags.emplace(tag).first; }

btTransform BulletWorld::worldTransformOf(const ColliderRecord& record) const {
    return bt::transform(record.position + record.worldCenterOffset(), record.rotation);
}

bool BulletWorld::rebuild(ColliderRecord& record) {
    // The new shape is built before anything is touched, so on failure the old object stays as it
    // was, in the world if it was there.
    auto shape = ShapeBuilder::build(record.shape, record.scale, meshes);
    if (!shape) {
        Log::error("PhysicsWorld: collider " + std::to_string(record.slot) + " (tag '" + std::string(record.tag) +
                   "') refers to mesh " + std::to_string(record.shape.mesh.index) + ", which does not exist");
        return false;
    }

    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    int activation = ACTIVE_TAG;
    // The old object may be a plain collision object even when a body was just attached.
    // A kinematic body's velocity is only what Bullet derived from its moves
    // (a teleport reads as a huge speed): a body let go of starts at rest.
    if (const btRigidBody* old = record.rigidBody(); old != nullptr && !old->isKinematicObject()) {
        linear = old->getLinearVelocity();
        angular = old->getAngularVelocity();
        activation = old->getActivationState();
    }
    const bool wasInWorld = record.inWorld;
    // The world holds raw pointers, so the old object has to leave before it is replaced below.
    // This also suspends its joints, which addToWorld resumes on the new object.
    if (wasInWorld) removeFromWorld(record);

    std::unique_ptr<btCollisionObject> object;
    if (record.hasBody) {
        // Bullet takes zero mass to mean a body that forces do not move. That is wanted for
        // kinematic bodies, while the lower bound keeps a dynamic body with mass 0 from turning
        // into one.
        const float mass = record.body.kinematic ? 0.0f : std::max(record.body.mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_linearDamping = record.body.linearDamping;
        info.m_angularDamping = record.body.angularDamping;
        info.m_startWorldTransform = worldTransformOf(record);
        auto body = std::make_unique<btRigidBody>(info);
        if (record.body.kinematic) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Kinematic bodies must stay awake so Bullet derives their velocity from pose changes.
            body->setActivationState(DISABLE_DEACTIVATION);
        } else {
            body->setLinearVelocity(linear);
            body->setAngularVelocity(angular);
            // The sleep state carries over, so a rebuild does not wake a resting body.
            // DISABLE_DEACTIVATION is not carried over, since with it the body could never fall
            // asleep.
            body->forceActivationState(activation == DISABLE_DEACTIVATION ? ACTIVE_TAG : activation);
            // Continuous collision for fast props (a thrown object must not pass through a wall).
            btVector3 min, max;
            shape->getAabb(btTransform::getIdentity(), min, max);
            const btVector3 half = (max - min) * 0.5f;
            // The thinnest half extent sets the limits. For bounds of 0.2 by 1 by 1 it is 0.1:
            // motion beyond 0.1 in one step is swept, with a sphere of radius 0.08 that fits
            // inside the shape.
            const float smallest = std::min({half.x(), half.y(), half.z()});
            body->setCcdMotionThreshold(smallest);
            body->setCcdSweptSphereRadius(smallest * 0.8f);
        }
        object = std::move(body);
    } else {
        object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
        object->setWorldTransform(worldTransformOf(record));
        // Asleep, so the world skips its bounds every step and never wakes
        // contacts between it and sleeping bodies.
        object->forceActivationState(ISLAND_SLEEPING);
    }
    if (record.trigger) {
        object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    object->setUserPointer(&record);
    // The object is replaced before the shape, so the old object is gone before the shape it
    // points to is freed.
    record.object = std::move(object);
    record.btShape = std::move(shape);
    // Has to come before addToWorld: when a body is added, Bullet gives it the world's gravity
    // unless the flag set here forbids it.
    if (record.hasBody) applyGravitySetting(record);
    if (record.enabled) addToWorld(record);
    return true;
}

void BulletWorld::addToWorld(ColliderRecord& record) {
    if (record.inWorld || !record.object) return;
    ++treeChanges;
    // Open groups and masks on both sides leave the choice of pairs to PairFilter.
    const int all = btBroadphaseProxy::AllFilter;
    if (btRigidBody* body = record.rigidBody()) {
        world.addRigidBody(body, all, all);
    } else {
        world.addCollisionObject(record.object.get(), all, all);
    }
    record.inWorld = true;
    // Joints come back only after the body is in the world; removeFromWorld goes the other way
    // round and suspends them first.
    joints.resume(*this, record);
}

void BulletWorld::removeFromWorld(ColliderRecord& record) {
    if (!record.inWorld) return;
    joints.suspend(*this, record);
    if (btRigidBody* body = record.rigidBody()) {
        world.removeRigidBody(body);
    } else {
        world.removeCollisionObject(record.object.get());
    }
    record.inWorld = false;
}

// Each dropped pair gives two events, one from either side, without a point or normal. Both
// records are looked up by slot, so this has to run while the record and its partners are still in
// the table.
void BulletWorld::queueExits(const ColliderRecord& record) {
    dropped.clear();
    pairs.dropSlot(record.slot, dropped);
    for (const PairTracker::Key& key : dropped) {
        const ColliderRecord& a = *records[key.a];
        const ColliderRecord& b = *records[key.b];
        pending.push_back({PhysicsEventType::Exit, key.trigger, a.id(), a.userHandle, b.id(), b.userHandle, b.tag,
                           b.layer});
        pending.push_back({PhysicsEventType::Exit, key.trigger, b.id(), b.userHandle, a.id(), a.userHandle, a.tag,
                           a.layer});
    }
}

void BulletWorld::applyGravitySetting(ColliderRecord& record) {
    btRigidBody* body = record.rigidBody();
    if (body == nullptr) return;
    if (record.body.useGravity) {
        // setGravity alone would not last: the flag decides whether Bullet may overwrite the
        // body's gravity with the world's later on.
        body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(world.getGravity());
    } else {
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
}

// Bullet keeps a manifold for shapes that are merely close, so each one is measured against the
// touch distance. With a gap of 0.005 a solid pair counts as touching and a trigger pair does not;
// at 0.02 neither does.
void BulletWorld::collectEvents() {
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const ColliderRecord* a = recordOf(manifold->getBody0());
        const ColliderRecord* b = recordOf(manifold->getBody1());
        if (a == nullptr || b == nullptr) continue;
        const bool trigger = isTriggerPair(*a, *b);
        const float touchDistance = trigger ? kTriggerTouchDistance : kContactTouchDistance;
        int deepest = -1;
        // Starting at the touch distance makes one comparison do two jobs: points too far apart
        // are dropped, and among the rest the deepest wins. If none qualifies, deepest stays -1
        // and the pair is not touched in this step.
        float deepestDistance = touchDistance;
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const float distance = manifold->getContactPoint(i).getDistance();
            if (distance <= deepestDistance) {
                deepestDistance = distance;
                deepest = i;
            }
        }
        if (deepest < 0) continue;
        const btManifoldPoint& point = manifold->getContactPoint(deepest);
        pairs.touch(a->slot, b->slot, trigger, bt::toGlm(point.getPositionWorldOnB()),
                    bt::toGlm(point.m_normalWorldOnB));
    }

    changes.clear();
    // Compares nothing itself until all manifolds are in: the touches of the whole step have to be
    // recorded before the changes are drawn from them.
    pairs.finishStep(changes);
    for (const PairTracker::Change& change : changes) {
        const ColliderRecord& a = *records[change.key.a];
        const ColliderRecord& b = *records[change.key.b];
        events.push_back({change.type, change.key.trigger, a.id(), a.userHandle, b.id(), b.userHandle, b.tag,
                          b.layer, change.point, change.normal});
        // The same contact seen from the other collider, hence the reversed normal.
        events.push_back({change.type, change.key.trigger, b.id(), b.userHandle, a.id(), a.userHandle, a.tag,
                          a.layer, change.point, -change.normal});
    }
}

void BulletWorld::collectMovedBodies() {
    moved.clear();
    const auto& bodies = world.getNonStaticRigidBodies();
    for (int i = 0; i < bodies.size(); ++i) {
        const btRigidBody* body = bodies[i];
        // Kinematic bodies get their pose from outside and sleeping ones have not moved, so
        // neither has anything to report.
        if (body->isKinematicObject() || !body->isActive()) continue;
        auto* record = const_cast<ColliderRecord*>(recordOf(body));
        if (record == nullptr) continue;
        const btTransform& t = body->getWorldTransform();
        record->rotation = bt::toGlm(t.getRotation());
        // Reverses worldTransformOf, which added the offset to get from the object's origin to the
        // shape's center. The rotation is stored first, so the offset is taken from the record in
        // its new orientation.
        record->position = bt::toGlm(t.getOrigin()) - record->worldCenterOffset();
        moved.push_back({record->id(), record->userHandle, record->position, record->rotation});
    }
}

} // namespace dusk
