/*
 * Describes the capsule's editable fields and copies them, unscaled, into a shape description.
 */
#include "platform/physics/CapsuleCollider.h"

namespace dusk {

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& t) {
    describeCommon(t);
    t.field("radius", &CapsuleCollider::radius, kExtent)
        .field("height", &CapsuleCollider::height, kExtent)
        .field("direction", &CapsuleCollider::direction);
}

bool CapsuleCollider::buildShape(PhysicsWorld&, ShapeDesc& out) {
    out.kind = ShapeKind::Capsule;
    out.center = center;
    out.radius = radius;
    out.height = height;
    // The enum's values serve as axis indices, so Y arrives as 1.
    out.axis = static_cast<int>(direction);
    return true;
}

} // namespace dusk
