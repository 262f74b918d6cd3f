/*
 * Checks and copies triangle data, builds Bullet's shape over the copy and hands out ids for it.
 * Meshes are only ever appended, so an id stays good for the life of the store. Ids count from 1:
 * the first mesh is id 1 and lies at meshes_[0].
 */
#include "platform/physics/MeshStore.h"

#include "platform/base/Log.h"

#include <string>

namespace dusk {

MeshId MeshStore::add(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices) {
    if (vertices.empty() || indices.empty() || indices.size() % 3 != 0) {
        Log::error("PhysicsWorld.createMesh: need vertices and a multiple of three indices (got " +
                   std::to_string(vertices.size()) + " vertices, " + std::to_string(indices.size()) + " indices)");
        return {};
    }
    auto mesh = std::make_unique<Mesh>();
    mesh->vertices.reserve(vertices.size() * 3);
    for (const glm::vec3& v : vertices) {
        mesh->vertices.insert(mesh->vertices.end(), {v.x, v.y, v.z});
    }
    mesh->indices.reserve(indices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // With 4 vertices the highest index allowed is 3. Returning here drops the unfinished mesh
        // before it reaches the store.
        if (indices[i] >= vertices.size()) {
            Log::error("PhysicsWorld.createMesh: index " + std::to_string(i) + " is " + std::to_string(indices[i]) +
                       ", past the " + std::to_string(vertices.size()) + " vertices");
            return {};
        }
        mesh->indices.push_back(static_cast<int>(indices[i]));
    }
    // Bullet keeps these pointers and does not copy the data, so both vectors must be complete by
    // now and stay unchanged while the shape lives.
    mesh->array = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(mesh->indices.size() / 3), mesh->indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertices.size()), mesh->vertices.data(), static_cast<int>(3 * sizeof(float)));
    mesh->shape = std::make_unique<btBvhTriangleMeshShape>(mesh->array.get(), true);
    meshes_.push_back(std::move(mesh));
    return MeshId{static_cast<std::uint32_t>(meshes_.size())};
}

btBvhTriangleMeshShape* MeshStore::shape(MeshId id) const {
    if (!id.valid() || id.index > meshes_.size()) return nullptr;
    return meshes_[id.index - 1]->shape.get();
}

} // namespace dusk
