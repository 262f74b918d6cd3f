#pragma once

#include "platform/physics/Collider.h"

namespace dusk {

// A box of `size` (full extents) around `center`, in the object's space.
class BoxCollider : public Collider {
    DUSK_COMPONENT(BoxCollider)
public:
    static void describe(TypeBuilder<BoxCollider>& t);

    glm::vec3 size{1.0f};

protected:
    bool buildShape(PhysicsWorld& world, ShapeDesc& out) override;
};

} // namespace dusk
