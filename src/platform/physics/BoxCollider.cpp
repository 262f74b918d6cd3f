/*
 * Describes the box's editable fields and copies its center and full size, unscaled, into a shape
 * description.
 */
#include "platform/physics/BoxCollider.h"

namespace dusk {

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
    describeCommon(t);
    t.field("size", &BoxCollider::size, kExtent);
}

bool BoxCollider::buildShape(PhysicsWorld&, ShapeDesc& out) {
    out.kind = ShapeKind::Box;
    out.center = center;
    out.size = size;
    return true;
}

} // namespace dusk
