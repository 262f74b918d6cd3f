#pragma once

#include "platform/physics/Collider.h"

namespace dusk {

// A sphere around `center`; the object's largest scale axis scales it.
class SphereCollider : public Collider {
    DUSK_COMPONENT(SphereCollider)
public:
    static void describe(TypeBuilder<SphereCollider>& t);

    float radius = 0.5f;

protected:
    bool buildShape(PhysicsWorld& world, ShapeDesc& out) override;
};

} // namespace dusk
