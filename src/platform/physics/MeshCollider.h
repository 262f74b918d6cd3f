#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/MeshPrimitive.h"

#include <vector>

namespace dusk {

// A triangle mesh: authored vertices and indices (three per triangle), or
// a named primitive. It can be static, a trigger or kinematic, never a
// dynamic body.
class MeshCollider : public Collider {
    DUSK_COMPONENT(MeshCollider)
public:
    static void describe(TypeBuilder<MeshCollider>& t);

    MeshPrimitive primitive = MeshPrimitive::None;
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;

protected:
    bool buildShape(PhysicsWorld& world, ShapeDesc& out) override;

private:
    MeshId mesh_{};
};

} // namespace dusk
