/*
 * Registers the sphere's radius as a field and copies its unscaled centre and radius into the
 * shape description.
 */
#include "platform/physics/SphereCollider.h"

namespace dusk {

void SphereCollider::describe(TypeBuilder<SphereCollider>& t) {
    describeCommon(t);
    t.field("radius", &SphereCollider::radius, kExtent);
}

bool SphereCollider::buildShape(PhysicsWorld&, ShapeDesc& out) {
    out.kind = ShapeKind::Sphere;
    out.center = center;
    out.radius = radius;
    return true;
}

} // namespace dusk
