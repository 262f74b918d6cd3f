/*
 * Answers ray, sweep and overlap questions against the Bullet world and turns Bullet's results
 * into the engine's own hit types. A ray walks both broadphase trees nearest box first and tests
 * each accepted leaf exactly, while sweeps and overlaps hand a temporary shape to Bullet with a
 * callback that filters candidates. All three paths decide through acceptedRecord() whether a
 * collider counts. Rays and overlaps borrow scratch buffers kept in BulletWorld, so although the
 * methods are const, two such queries must not run on one world at the same time.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/RayShapeTest.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

namespace dusk {

namespace {



// Sweeps and rays shorter than this are treated as no motion.
constexpr float kMinQueryLength = 1e-6f;
// "As far as it goes" (an infinite reach) becomes a finite line far beyond any scene.
constexpr float kMaxRayLength = 1e5f;
// A sweep hit whose normal faces the motion this much or more is a surface
// being left behind (the shape started touching it), not an obstacle.
constexpr float kLeavingSurfaceDot = -1e-3f;

// Returns null both for an object without a record and for one the filter refuses, so callers need
// a single check.
const ColliderRecord* acceptedRecord(const BulletWorld& impl, const btBroadphaseProxy* proxy, const QueryFilter& filter) {
    const ColliderRecord* record = BulletWorld::recordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return record != nullptr && impl.accepts(*record, filter) ? record : nullptr;
}

// Walks the broadphase along a ray and keeps the nearest hit. Boxes, spheres
// and capsules are tested in closed form; other shapes (meshes) go through
// Bullet's own single-object ray test.
struct NearestRayCallback : btBroadphaseRayCallback {
    // The two end points must differ, because the direction is normalized here; lineCast() turns
    // away shorter lines before building this.
    NearestRayCallback(const BulletWorld& impl, const QueryFilter& filter, const btVector3& from, const btVector3& to)
        : impl(impl), filter(filter), from(from), to(to), result(from, to) {
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // A zero component gets a huge inverse in place of a division by zero. The signs tell
            // btRayAabb2 which face of a box the ray meets first on each axis.
            m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        // Equals the length of the line, so the tree walk measures distances in world units while
        // hits are kept as fractions from 0 to 1.
        m_lambda_max = direction.dot(to - from);
    }

    // Tests one leaf and records it if it is nearer than the best hit so far. Returning false ends
    // the whole walk; true means go on, whether or not this leaf was hit.
    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be nearer than a hit at the very start, so the search is over.
        if (result.m_closestHitFraction == 0.0f) return false;
        const ColliderRecord* record = acceptedRecord(impl, proxy, filter);
        if (record == nullptr) return true;
        const btCollisionObject* object = record->object.get();
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& transform = object->getWorldTransform();
        const btTransform inverse = transform.inverse();
        // The ray is moved into the shape's space rather than the shape into the world. The start
        // takes the full inverse transform, the delta only its rotation, since a difference of
        // points has no position. The fraction t is the same in both spaces.
        const btVector3 localFrom = inverse * from;
        const btVector3 localDelta = inverse.getBasis() * (to - from);
        std::optional<RayShapeTest::Hit> hit;
        switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            hit = RayShapeTest::box(localFrom, localDelta,
                                    static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin());
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            hit = RayShapeTest::sphere(localFrom, localDelta, static_cast<const btSphereShape*>(shape)->getRadius());
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            // The closed form works along y; other capsule axes are swapped onto it and back.
            const auto* capsule = static_cast<const btCapsuleShape*>(shape);
            const int up = capsule->getUpAxis();
            // Exchanges y with the capsule's own axis: with up = 2, (1, 2, 3) becomes (1, 3, 2).
            // Applying it again restores the vector, which is how the normal is brought back, and
            // for a y capsule it changes nothing.
            const auto swapped = [up](btVector3 v) {
                std::swap(v[1], v[up]);
                return v;
            };
            hit = RayShapeTest::capsule(swapped(localFrom), swapped(localDelta), capsule->getRadius(),
                                        capsule->getHalfHeight());
            if (hit) hit->normal = swapped(hit->normal);
            break;
        }
        default:
            // Bullet writes a nearer hit straight into result, so this case returns early and
            // skips the shared update below. The cast is there only because Bullet's signature
            // takes a non-const object.
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to),
                                            const_cast<btCollisionObject*>(object), shape, transform, result);
            return true;
        }
        // The comparison is strict, so of two hits at the same fraction the one found first stays.
        if (hit && hit->t < result.m_closestHitFraction) {
            result.m_closestHitFraction = hit->t;
            result.m_collisionObject = object;
            // Only the rotation applies to a normal; adding the object's position would bend it.
            result.m_hitNormalWorld = transform.getBasis() * hit->normal;
            result.m_hitPointWorld = from.lerp(to, hit->t);
        }
        return true;
    }

    const BulletWorld& impl;
    // Held by reference, so the caller's filter must outlive the callback.
    const QueryFilter& filter;
    btVector3 from, to;
    btCollisionWorld::ClosestRayResultCallback result;
};

// Keeps the nearest obstacle of a shape moved in a straight line without turning. Candidates pass
// the filter and a bounds test before Bullet runs the costly cast, and hits on surfaces the shape
// is not moving into are dropped afterwards.
struct FilteredSweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    FilteredSweepCallback(const BulletWorld& impl, const QueryFilter& filter, const btConvexShape& shape,
                          const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), impl(impl), filter(filter), direction((to - from).normalized()) {
        btVector3 min0, max0, min1, max1;
        shape.getAabb(btTransform(btQuaternion::getIdentity(), from), min0, max0);
        shape.getAabb(btTransform(btQuaternion::getIdentity(), to), min1, max1);
        // One box around the shape's bounds at both ends. As the shape does not rotate on the way,
        // this also covers every position in between.
        sweptMin = min0;
        sweptMin.setMin(min1);
        sweptMax = max0;
        sweptMax.setMax(max1);
    }
    // Bullet pads every object's bounds by its contact threshold, so a
    // capsule gliding just above a tiled floor would run a full convex cast
    // against each tile; the exact bounds rule those out first.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // The filter comes first because it also guarantees a record, whose object is needed for
        // the bounds.
        const ColliderRecord* record = acceptedRecord(impl, proxy, filter);
        if (record == nullptr) return false;
        btVector3 min, max;
        record->object->getCollisionShape()->getAabb(record->object->getWorldTransform(), min, max);
        return TestAabbAgainstAabb2(min, max, sweptMin, sweptMax);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        // Returning the current fraction unchanged leaves the best hit as it was, so the cast can
        // still find a real obstacle behind this surface. Moving along (1, 0, 0), a wall with
        // normal (-1, 0, 0) gives -1 and is kept; a floor with normal (0, 1, 0) gives 0 and is
        // ignored.
        if (normal.dot(direction) >= kLeavingSurfaceDot) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    const BulletWorld& impl;
    const QueryFilter& filter;
    btVector3 direction;
    btVector3 sweptMin, sweptMax;
};

// Collects colliders that overlap a query object (distance <= 0), keeping
// the deepest penetration per collider.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    // Remembers how long the list already was, so entries from earlier queries are neither merged
    // with nor changed.
    OverlapCallback(const BulletWorld& impl, const QueryFilter& filter, const btCollisionObject& query,
                    std::vector<Penetration>& found)
        : impl(impl), filter(filter), query(query), found(found), first(found.size()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return acceptedRecord(impl, proxy, filter) != nullptr;
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper* wrap1, int, int) override {
        const float distance = point.getDistance();
        // A positive distance is a gap: Bullet may report points that are close but not touching.
        // Exactly touching counts as an overlap of depth 0.
        if (distance > 0.0f) return 0;
        // Bullet may pass the query object on either side, so it is recognised by its address.
        const bool queryIsFirst = wrap0->getCollisionObject() == &query;
        const btCollisionObject* other = queryIsFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
        const ColliderRecord* record = BulletWorld::recordOf(other);
        if (record == nullptr) return 0;
        // The normal on the second object points toward the first.
        const glm::vec3 out = bt::toGlm(queryIsFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
        // One collider can give several contact points. With distances -0.02 and then -0.05 its
        // entry ends with depth 0.05 and the normal of that deeper point.
        for (std::size_t i = first; i < found.size(); ++i) {
            if (found[i].collider == record->id()) {
                if (-distance > found[i].depth) found[i] = {record->id(), out, -distance};
                return 0;
            }
        }
        found.push_back({record->id(), out, -distance});
        return 0;
    }
    const BulletWorld& impl;
    const QueryFilter& filter;
    const btCollisionObject& query;
    std::vector<Penetration>& found;
    std::size_t first;
};

// Bullet's own tree walk visits every box along the whole ray. This one
// visits nearer children first and skips everything beyond the nearest hit
// found so far, which matters in a house full of small boxes.
void nearestFirst(const btDbvtNode* root, NearestRayCallback& ray, std::vector<const btDbvtNode*>& stack) {
    // A tree without objects has no root.
    if (root == nullptr) return;
    const float length = ray.m_lambda_max;
    // Tells whether the ray enters a node's box before the best hit and puts the entry distance in
    // t. The limit is read anew on each call, so it shrinks as hits are found: on a line of length
    // 100 with a hit at 0.25, boxes entered beyond 25 are left out.
    auto entry = [&](const btDbvtNode* node, float& t) {
        const btVector3 bounds[2] = {node->volume.Mins(), node->volume.Maxs()};
        return btRayAabb2(ray.from, ray.m_rayDirectionInverse, ray.m_signs, bounds, t, 0.0f,
                          ray.result.m_closestHitFraction * length);
    };
    // The buffer is reused to save allocations and may still hold nodes from a walk that stopped
    // early.
    stack.clear();
    float t = 0.0f;
    if (entry(root, t)) stack.push_back(root);
    while (!stack.empty()) {
        // Nodes were checked against the limit when pushed, not now. A leaf overtaken by a nearer
        // hit since then is still tested, but process() keeps the nearer one.
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        if (node->isleaf()) {
            if (!ray.process(static_cast<const btBroadphaseProxy*>(node->data))) return;
            continue;
        }
        float t0 = 0.0f, t1 = 0.0f;
        const bool hit0 = entry(node->childs[0], t0);
        const bool hit1 = entry(node->childs[1], t1);
        if (hit0 && hit1) {
            // The stack is last in, first out, so the farther child is pushed first and the nearer
            // one is visited next.
            const bool firstIsNearer = t0 <= t1;
            stack.push_back(node->childs[firstIsNearer ? 1 : 0]);
            stack.push_back(node->childs[firstIsNearer ? 0 : 1]);
        } else if (hit0) {
            stack.push_back(node->childs[0]);
        } else if (hit1) {
            stack.push_back(node->childs[1]);
        }
    }
}

// What a ray or a sweep found: the collider, where, its surface normal and how far along.
void fillHit(RayHit& hit, const btCollisionObject* object, const btVector3& point, const btVector3& normal,
             float distance) {
    // The record is used without a check: both callbacks accept only objects that have one.
    const ColliderRecord* record = BulletWorld::recordOf(object);
    hit.collider = record->id();
    hit.userHandle = record->userHandle;
    hit.point = bt::toGlm(point);
    hit.normal = glm::normalize(bt::toGlm(normal));
    hit.distance = distance;
}

std::optional<SweepHit> sweep(const BulletWorld& impl, const btConvexShape& shape, const glm::vec3& from,
                              const glm::vec3& to, const QueryFilter& filter) {
    const float length = glm::length(to - from);
    // Besides skipping pointless work, this keeps the callback from normalizing a zero vector.
    if (length < kMinQueryLength) return std::nullopt;
    const btVector3 a = bt::toBt(from), b = bt::toBt(to);
    FilteredSweepCallback callback(impl, filter, shape, a, b);
    const btQuaternion identity = btQuaternion::getIdentity();
    // The same identity rotation at both ends makes this a pure translation, so a capsule stays
    // upright along y.
    impl.world.convexSweepTest(&shape, btTransform(identity, a), btTransform(identity, b), callback);
    if (!callback.hasHit()) return std::nullopt;
    SweepHit hit;
    fillHit(hit, callback.m_hitCollisionObject, callback.m_hitPointWorld, callback.m_hitNormalWorld,
            callback.m_closestHitFraction * length);
    hit.fraction = callback.m_closestHitFraction;
    return hit;
}

} // namespace

// The direction may have any length: (0, 0, 2) with maxDistance 10 is scaled by 10 / 2 and ends 10
// units away.
std::optional<RayHit> PhysicsWorld::rayCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            const QueryFilter& filter) const {
    const float length = glm::length(direction);
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (length < kMinQueryLength || !(maxDistance > 0.0f)) return std::nullopt;
    return lineCast(origin, origin + direction * (std::min(maxDistance, kMaxRayLength) / length), filter);
}

std::optional<RayHit> PhysicsWorld::lineCast(const glm::vec3& from, const glm::vec3& to,
                                             const QueryFilter& filter) const {
    const float length = glm::length(to - from);
    if (length < kMinQueryLength) return std::nullopt;
    const btVector3 a = bt::toBt(from), b = bt::toBt(to);
    NearestRayCallback nearest(*impl_, filter, a, b);
    // Both trees share one callback, so a hit found in the first already cuts short the walk
    // through the second. Bullet keeps resting objects in set 1 and moving ones in set 0.
    nearestFirst(impl_->broadphase.m_sets[1].m_root, nearest, impl_->rayStack);
    nearestFirst(impl_->broadphase.m_sets[0].m_root, nearest, impl_->rayStack);
    const auto& callback = nearest.result;
    if (!callback.hasHit()) return std::nullopt;
    RayHit hit;
    fillHit(hit, callback.m_collisionObject, callback.m_hitPointWorld, callback.m_hitNormalWorld,
            callback.m_closestHitFraction * length);
    return hit;
}

namespace {

// Appends one entry per overlapping collider to out and returns how many were added. The query
// object lives only for this call and is never added to the world.
std::size_t contactsOf(BulletWorld& impl, btCollisionShape& shape, const btTransform& transform, const QueryFilter& filter,
                       std::vector<Penetration>& out) {
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(transform);
    const std::size_t before = out.size();
    OverlapCallback callback(impl, filter, query, out);
    impl.world.contactTest(&query, callback);
    return out.size() - before;
}

std::size_t overlapIds(BulletWorld& impl, btCollisionShape& shape, const btTransform& transform, const QueryFilter& filter,
                       std::vector<ColliderId>& out) {
    std::vector<Penetration>& found = impl.scratchPenetrations;
    // The scratch list must start empty, since its full length is returned as the count. The
    // caller's list is only appended to.
    found.clear();
    contactsOf(impl, shape, transform, filter, found);
    for (const Penetration& p : found) out.push_back(p.collider);
    return found.size();
}

} // namespace

std::size_t PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, const QueryFilter& filter,
                                        std::vector<ColliderId>& out) const {
    // A zero or negative radius becomes a tiny sphere, so the query acts almost like a point test.
    btSphereShape shape(std::max(radius, 1e-4f));
    return overlapIds(*impl_, shape, btTransform(btQuaternion::getIdentity(), bt::toBt(center)), filter, out);
}

std::size_t PhysicsWorld::overlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                                     const QueryFilter& filter, std::vector<ColliderId>& out) const {
    const glm::vec3 half = glm::max(glm::abs(halfExtents), glm::vec3(1e-4f));
    btBoxShape shape(bt::toBt(half));
    // The margin must stay below the thinnest half extent: with halves of 1, 0.02 and 1 it becomes
    // 0.01 instead of 0.04.
    shape.setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
    return overlapIds(*impl_, shape, bt::transform(center, rotation), filter, out);
}

std::optional<SweepHit> PhysicsWorld::sweepSphere(const glm::vec3& from, const glm::vec3& to, float radius,
                                                  const QueryFilter& filter) const {
    btSphereShape shape(std::max(radius, 1e-4f));
    return sweep(*impl_, shape, from, to, filter);
}

std::optional<SweepHit> PhysicsWorld::sweepCapsule(const glm::vec3& from, const glm::vec3& to, float radius,
                                                   float height, const QueryFilter& filter) const {
    const float r = std::max(radius, 1e-4f);
    // Height is the full height including the caps, while Bullet wants only the straight part:
    // height 1.8 with radius 0.3 leaves 1.2. A height below two radii gives a sphere.
    btCapsuleShape shape(r, std::max(0.0f, height - 2.0f * r));
    return sweep(*impl_, shape, from, to, filter);
}

// Adds to out without clearing it. The result counts colliders, not contact points, and each
// carries its deepest contact.
std::size_t PhysicsWorld::capsulePenetrations(const glm::vec3& center, float radius, float height,
                                              const QueryFilter& filter, std::vector<Penetration>& out) const {
    const float r = std::max(radius, 1e-4f);
    btCapsuleShape shape(r, std::max(0.0f, height - 2.0f * r));
    return contactsOf(*impl_, shape, btTransform(btQuaternion::getIdentity(), bt::toBt(center)), filter, out);
}

} // namespace dusk
