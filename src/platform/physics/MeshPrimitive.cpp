/*
 * Supplies the vertices and triangle indices of the built-in collider meshes, each one unit wide
 * and centred on the origin; None gives empty data.
 */
#include "platform/physics/MeshPrimitive.h"

namespace dusk {

ColliderMeshData primitiveMesh(MeshPrimitive primitive) {
    ColliderMeshData mesh;
    switch (primitive) {
    case MeshPrimitive::None:
        break;
    case MeshPrimitive::Cube:
        for (int i = 0; i < 8; ++i) {
            // The bits of i pick the signs of x, y and z, so vertex 5 (binary 101) is (0.5, -0.5,
            // 0.5); the index list below relies on this numbering.
            mesh.vertices.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
        }
        // Two triangles per face, wound outward.
        mesh.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                        2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
        break;
    case MeshPrimitive::Plane:
        mesh.vertices = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}};
        mesh.indices = {0, 2, 1, 1, 2, 3};
        break;
    case MeshPrimitive::Quad:
        mesh.vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
        mesh.indices = {0, 2, 1, 1, 2, 3};
        break;
    }
    return mesh;
}

} // namespace dusk
