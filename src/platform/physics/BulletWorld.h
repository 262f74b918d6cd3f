#pragma once

// The Bullet side of PhysicsWorld, shared by its source files.

#include "platform/physics/ColliderRecord.h"
#include "platform/physics/JointTable.h"
#include "platform/physics/MeshStore.h"
#include "platform/physics/PairTracker.h"
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <string>
#include <unordered_set>

namespace dusk {

// Decides which broadphase pairs exist at all: the layer matrix, and only
// pairs that can ever report something (a trigger with a body on either
// side, or a solid pair with a dynamic body).
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerMatrix& layers) : layers_(layers) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    const LayerMatrix& layers_;
};

class BulletWorld {
public:
    explicit BulletWorld(const LayerMatrix& matrix);
    ~BulletWorld();

    ColliderRecord* find(ColliderId id) const;
    // Looks up the record and logs a warning naming the operation when the id is stale.
    ColliderRecord* require(ColliderId id, const char* operation) const;
    static const ColliderRecord* recordOf(const btCollisionObject* object);
    bool accepts(const ColliderRecord& record, const QueryFilter& filter) const;

    std::string_view intern(std::string_view tag);
    btTransform worldTransformOf(const ColliderRecord& record) const;
    // Rebuilds the Bullet object from the record, keeping velocities.
    bool rebuild(ColliderRecord& record);
    void addToWorld(ColliderRecord& record);
    void removeFromWorld(ColliderRecord& record);
    // Exits for every pair of the record, queued for the next step.
    void queueExits(const ColliderRecord& record);
    void applyGravitySetting(ColliderRecord& record);
    void collectEvents();
    void collectMovedBodies();

    LayerMatrix layers;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter pairFilter{layers};

    JointTable joints;
    MeshStore meshes;
    std::vector<std::unique_ptr<ColliderRecord>> records;
    std::vector<std::uint32_t> freeSlots;
    std::unordered_set<std::string> tags; // node-based: views stay valid

    PairTracker pairs;
    std::vector<PairTracker::Change> changes;
    std::vector<PairTracker::Key> dropped;
    std::vector<PhysicsEvent> events;
    std::vector<PhysicsEvent> pending; // exits of colliders disabled or destroyed between steps
    std::vector<BodyPose> moved;
    std::vector<Penetration> scratchPenetrations; // reused by overlap queries
    std::vector<const btDbvtNode*> rayStack;      // reused by ray casts
    // Objects added since the broadphase trees were last rebuilt. Loading a
    // scene adds thousands one by one, which leaves unbalanced trees.
    int treeChanges = 0;
    int stepsUntilTreeRebuild = 0;
};

} // namespace dusk
