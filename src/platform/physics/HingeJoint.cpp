/*
 * Registers the hinge limits as fields, copies them in degrees into the joint description, and
 * reads the current angle back from the physics world.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/Runtime.h"

namespace dusk {

void HingeJoint::describe(TypeBuilder<HingeJoint>& t) {
    describeCommon(t);
    t.field("lowerLimit", &HingeJoint::lowerLimit).field("upperLimit", &HingeJoint::upperLimit);
}

// Without a physics system this gives 0, the same as a hinge at its joining pose.
float HingeJoint::angle() const {
    const PhysicsSystem* system = runtime().service<PhysicsSystem>();
    return system != nullptr ? system->world().hingeAngle(jointId()) : 0.0f;
}

void HingeJoint::fill(JointDesc& desc) const {
    desc.kind = JointKind::Hinge;
    desc.lowerLimit = lowerLimit;
    desc.upperLimit = upperLimit;
}

} // namespace dusk
