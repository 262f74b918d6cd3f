#pragma once

#include "platform/physics/MeshStore.h"
#include "platform/physics/PhysicsTypes.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

namespace dusk {

// Builds the Bullet shape of a collider at a given scale, always from the
// unscaled description, so repeated scale changes never drift. Primitive
// shapes scale like this: a box per axis, a sphere by the largest axis, a
// capsule's radius by the larger of x and z and its height by y.
class ShapeBuilder {
public:
    // Null for a mesh shape whose mesh is not in the store.
    static std::unique_ptr<btCollisionShape> build(const ShapeDesc& shape, const glm::vec3& scale,
                                                   const MeshStore& meshes);
};

} // namespace dusk
