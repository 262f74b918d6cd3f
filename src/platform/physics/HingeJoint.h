#pragma once

#include "platform/physics/Joint.h"

namespace dusk {

// Turns about `axis` only, between `lowerLimit` and `upperLimit` degrees
// from the pose the two bodies had when joined.
class HingeJoint : public Joint {
    DUSK_COMPONENT(HingeJoint)
public:
    static void describe(TypeBuilder<HingeJoint>& t);

    float lowerLimit = -90.0f;
    float upperLimit = 90.0f;

    // The current angle about the axis, degrees.
    float angle() const;

protected:
    void fill(JointDesc& desc) const override;
};

} // namespace dusk
