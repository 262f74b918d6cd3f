#pragma once

#include "platform/physics/PhysicsTypes.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <memory>
#include <span>
#include <vector>

namespace dusk {

// Triangle meshes shared by mesh colliders: the data and Bullet's BVH are
// built once; colliders wrap them with their own scale.
class MeshStore {
public:
    // Invalid id (and an error log) for empty data, an index count that is not
    // a multiple of three, or an index outside the vertices.
    MeshId add(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices);
    btBvhTriangleMeshShape* shape(MeshId id) const;

private:
    struct Mesh {
        std::vector<float> vertices;
        std::vector<int> indices;
        std::unique_ptr<btTriangleIndexVertexArray> array;
        std::unique_ptr<btBvhTriangleMeshShape> shape;
    };
    std::vector<std::unique_ptr<Mesh>> meshes_;
};

} // namespace dusk
