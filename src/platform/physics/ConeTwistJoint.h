#pragma once

#include "platform/physics/Joint.h"

namespace dusk {

// A ball joint: `axis` may swing within a cone (`swingLimit1` about the
// anchor frame's y, `swingLimit2` about its z, half-angles in degrees) and
// twist about itself by up to `twistLimit` degrees either way.
class ConeTwistJoint : public Joint {
    DUSK_COMPONENT(ConeTwistJoint)
public:
    static void describe(TypeBuilder<ConeTwistJoint>& t);

    float swingLimit1 = 45.0f;
    float swingLimit2 = 45.0f;
    float twistLimit = 30.0f;

protected:
    void fill(JointDesc& desc) const override;
};

} // namespace dusk
