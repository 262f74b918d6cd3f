/*
 * Registers the swing and twist limits as fields and copies them, still in degrees, into the joint
 * description that the base class hands to the world on connecting.
 */
#include "platform/physics/ConeTwistJoint.h"

namespace dusk {

void ConeTwistJoint::describe(TypeBuilder<ConeTwistJoint>& t) {
    describeCommon(t);
    t.field("swingLimit1", &ConeTwistJoint::swingLimit1)
        .field("swingLimit2", &ConeTwistJoint::swingLimit2)
        .field("twistLimit", &ConeTwistJoint::twistLimit);
}

void ConeTwistJoint::fill(JointDesc& desc) const {
    desc.kind = JointKind::ConeTwist;
    desc.swingLimit1 = swingLimit1;
    desc.swingLimit2 = swingLimit2;
    desc.twistLimit = twistLimit;
}

} // namespace dusk
