/*
 * Keeps joints in reusable slots and turns them into Bullet hinge or cone-twist constraints.
 * Creating a joint stores its frame relative to both ends, so suspend() can take the constraint
 * down and resume() can rebuild it with the original alignment. An id pairs a slot with a
 * generation, and lookups by id reject one whose joint has ended. Bullet gets raw pointers to the
 * constraints, which the table owns.
 */
#include "platform/physics/JointTable.h"

#include "platform/base/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletWorld.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include <string>

namespace dusk {

namespace {

btTransform objectTransform(const ColliderRecord& record) { return bt::transform(record.position, record.rotation); }

// From an object's space to its Bullet body's, which sits at the shape's centre.
btTransform toBodySpace(const ColliderRecord& record, const btTransform& frame) {
    // Object and body share a rotation, so a shift is enough: with a scaled centre of (0, 1, 0), a
    // frame at the object's origin lands at (0, -1, 0) in body space.
    const btTransform shift(btQuaternion::getIdentity(), bt::toBt(record.shape.center * record.scale));
    return shift.inverse() * frame;
}

bool usable(const ColliderRecord* record) { return record != nullptr && record->hasBody; }

} // namespace

JointId JointTable::create(BulletWorld& world, const JointDesc& desc) {
    const ColliderRecord* body = world.find(desc.body);
    const ColliderRecord* connected = desc.connected.valid() ? world.find(desc.connected) : nullptr;
    // An invalid connected id asks for a joint to the world, but a valid one that finds no body is
    // refused.
    if (!usable(body) || (desc.connected.valid() && !usable(connected)) || desc.body == desc.connected) {
        Log::error("PhysicsWorld.createJoint: both ends must be distinct colliders with bodies (body " +
                   std::to_string(desc.body.slot) + ", connected " + std::to_string(desc.connected.slot) + ")");
        return {};
    }
    // The anchor follows the object's scale: an anchor x of 0.5 under scale 2 lies 1 unit from the
    // origin.
    const glm::vec3 worldAnchor = body->position + body->rotation * (desc.anchor * body->scale);
    // The axis may have any length except zero, since normalising divides by it.
    const glm::vec3 worldAxis = glm::normalize(body->rotation * desc.axis);
    // Bullet turns a hinge about its frame's z and twists a cone about its x.
    const btVector3 frameAxis = desc.kind == JointKind::Hinge ? btVector3(0, 0, 1) : btVector3(1, 0, 0);
    const btTransform worldFrame(shortestArcQuat(frameAxis, bt::toBt(worldAxis)), bt::toBt(worldAnchor));

    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(joints_.size());
        joints_.push_back(std::make_unique<Joint>());
    }
    Joint& joint = *joints_[slot];
    // A new generation makes ids of the slot's previous joint stale: if the old id held 3, the new
    // one holds 4.
    joint.generation += 1;
    joint.alive = true;
    joint.desc = desc;
    joint.frameInBody = objectTransform(*body).inverse() * worldFrame;
    joint.frameInConnected = connected != nullptr ? objectTransform(*connected).inverse() * worldFrame : worldFrame;
    // The id is returned even if no constraint could be built yet; resume() can build it later.
    build(world, joint);
    return {slot, joint.generation};
}

void JointTable::destroy(BulletWorld& world, JointId id) {
    if (find(id) != nullptr) free(world, id.slot);
}

float JointTable::hingeAngle(JointId id) const {
    const Joint* joint = find(id);
    if (joint == nullptr || joint->desc.kind != JointKind::Hinge || !joint->constraint) return 0.0f;
    return glm::degrees(static_cast<btHingeConstraint&>(*joint->constraint).getHingeAngle());
}

// Call this before the record's Bullet body is replaced, because constraints refer to the body
// itself. The joints stay alive and keep their ids and frames.
void JointTable::suspend(BulletWorld& world, const ColliderRecord& record) {
    for (auto& joint : joints_) {
        if (joint && joint->alive && joint->touches(record.id())) unbuild(world, *joint);
    }
}

void JointTable::resume(BulletWorld& world, const ColliderRecord& record) {
    for (auto& joint : joints_) {
        // The constraint test prevents a joint from being added twice. If its other end is still
        // out of the world, build() leaves it waiting for that end's resume().
        if (joint && joint->alive && !joint->constraint && joint->touches(record.id())) build(world, *joint);
    }
}

void JointTable::dropAll(BulletWorld& world, const ColliderRecord& record) {
    // Slot 0 is skipped, so no live joint may sit there.
    for (std::uint32_t slot = 1; slot < joints_.size(); ++slot) {
        if (joints_[slot]->alive && joints_[slot]->touches(record.id())) free(world, slot);
    }
}

// Removes the constraints only; slots stay alive and their ids still resolve.
void JointTable::clear(BulletWorld& world) {
    for (auto& joint : joints_) {
        if (joint) unbuild(world, *joint);
    }
}

JointTable::Joint* JointTable::find(JointId id) const {
    if (!id.valid() || id.slot >= joints_.size()) return nullptr;
    Joint* joint = joints_[id.slot].get();
    return joint != nullptr && joint->alive && joint->generation == id.generation ? joint : nullptr;
}

void JointTable::build(BulletWorld& world, Joint& joint) {
    const ColliderRecord* body = world.find(joint.desc.body);
    const ColliderRecord* connected = joint.desc.connected.valid() ? world.find(joint.desc.connected) : nullptr;
    btRigidBody* a = body != nullptr && body->inWorld ? body->rigidBody() : nullptr;
    btRigidBody* b = connected != nullptr && connected->inWorld ? connected->rigidBody() : nullptr;
    // A missing partner must stop the build here, or the joint would be pinned to the fixed body
    // instead.
    if (a == nullptr || (joint.desc.connected.valid() && b == nullptr)) return;

    // A joint to the world holds against Bullet's fixed body, in world space.
    btRigidBody& other = b != nullptr ? *b : btTypedConstraint::getFixedBody();
    const btTransform frameB = b != nullptr ? toBodySpace(*connected, joint.frameInConnected) : joint.frameInConnected;
    // Shifting the frames at build time, not in create(), picks up a shape centre or scale that
    // has changed since.
    const btTransform frameA = toBodySpace(*body, joint.frameInBody);
    const JointDesc& d = joint.desc;
    std::unique_ptr<btTypedConstraint> constraint;
    if (d.kind == JointKind::Hinge) {
        auto hinge = std::make_unique<btHingeConstraint>(*a, other, frameA, frameB);
        // Both frames came from one world frame, so the angle was 0 at creation and limits of -90
        // and 90 degrees lie a quarter turn either side of that pose.
        hinge->setLimit(glm::radians(d.lowerLimit), glm::radians(d.upperLimit));
        constraint = std::move(hinge);
    } else {
        auto cone = std::make_unique<btConeTwistConstraint>(*a, other, frameA, frameB);
        cone->setLimit(glm::radians(d.swingLimit1), glm::radians(d.swingLimit2), glm::radians(d.twistLimit));
        constraint = std::move(cone);
    }
    world.world.addConstraint(constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
    joint.constraint = std::move(constraint);
}

void JointTable::unbuild(BulletWorld& world, Joint& joint) {
    if (!joint.constraint) return;
    // The world must let go of its raw pointer before the constraint is deleted.
    world.world.removeConstraint(joint.constraint.get());
    joint.constraint.reset();
}

void JointTable::free(BulletWorld& world, std::uint32_t slot) {
    Joint& joint = *joints_[slot];
    unbuild(world, joint);
    joint.alive = false;
    freeSlots_.push_back(slot);
}

} // namespace dusk
