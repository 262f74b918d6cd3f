#pragma once

// The joints of a BulletWorld (Bullet-private, like BulletWorld.h).

#include "platform/physics/PhysicsTypes.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <LinearMath/btTransform.h>

#include <memory>
#include <vector>

namespace dusk {

class BulletWorld;
struct ColliderRecord;

// Bullet's constraints hold their bodies by reference, and a collider's
// body is rebuilt whenever its shape, mass or kinematic flag changes. So a
// joint keeps its frames in its objects' spaces and its constraint is
// dropped whenever one of its bodies leaves the Bullet world and made anew
// when both are back.
class JointTable {
public:
    JointId create(BulletWorld& world, const JointDesc& desc);
    void destroy(BulletWorld& world, JointId id);
    bool isValid(JointId id) const { return find(id) != nullptr; }
    float hingeAngle(JointId id) const;

    // The record is about to leave the Bullet world: its constraints go.
    void suspend(BulletWorld& world, const ColliderRecord& record);
    // The record is back in the Bullet world: constraints whose bodies are all there return.
    void resume(BulletWorld& world, const ColliderRecord& record);
    // The record lost its body or was destroyed: its joints end.
    void dropAll(BulletWorld& world, const ColliderRecord& record);
    // Before the world goes: every constraint out of it.
    void clear(BulletWorld& world);

private:
    struct Joint {
        std::uint32_t generation = 0;
        bool alive = false;
        JointDesc desc;
        btTransform frameInBody;      // in the body's object space
        btTransform frameInConnected; // in the connected object's space, or the world's
        std::unique_ptr<btTypedConstraint> constraint;
        bool touches(ColliderId id) const { return desc.body == id || desc.connected == id; }
    };

    Joint* find(JointId id) const;
    void build(BulletWorld& world, Joint& joint);
    void unbuild(BulletWorld& world, Joint& joint);
    void free(BulletWorld& world, std::uint32_t slot);

    std::vector<std::unique_ptr<Joint>> joints_ = std::vector<std::unique_ptr<Joint>>(1); // slot 0 unused
    std::vector<std::uint32_t> freeSlots_;
};

} // namespace dusk
