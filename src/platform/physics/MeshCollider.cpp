/*
 * Describes a mesh collider's fields to the scene and turns them into a mesh shape. The mesh id is
 * kept in mesh_ once it is valid, so later calls of buildShape reuse it instead of making the mesh
 * again.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/base/Log.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"

namespace dusk {

void MeshCollider::describe(TypeBuilder<MeshCollider>& t) {
    describeCommon(t);
    t.field("primitive", &MeshCollider::primitive)
        .field("vertices", &MeshCollider::vertices)
        .field("indices", &MeshCollider::indices);
}

bool MeshCollider::buildShape(PhysicsWorld& world, ShapeDesc& out) {
    if (!mesh_.valid()) {
        // A named primitive wins over authored vertices and indices, and its mesh comes from the
        // system's shared cache.
        if (primitive != MeshPrimitive::None) {
            mesh_ = system()->primitiveMesh(primitive);
        } else {
            std::vector<std::uint32_t> triangles;
            triangles.reserve(indices.size());
            bool negative = false;
            for (int i : indices) {
                // The cast would turn -1 into 4294967295, so negatives are noted here and
                // createMesh is not called.
                negative = negative || i < 0;
                triangles.push_back(static_cast<std::uint32_t>(i));
            }
            if (!negative) mesh_ = world.createMesh(vertices, triangles);
        }
    }
    if (!mesh_.valid()) {
        Log::error("MeshCollider on " + transform().path() +
                   ": no usable mesh (name a primitive, or give vertices and three indices per triangle)");
        return false;
    }
    out.kind = ShapeKind::Mesh;
    out.center = center;
    out.mesh = mesh_;
    return true;
}

} // namespace dusk
