#pragma once

#include "platform/render/MeshData.h"
#include "platform/render/RenderHandles.h"
#include "platform/scene/ComponentRegistry.h"

#include <array>
#include <cstdint>

namespace dusk {

enum class MeshShape { Box, Plane, Cylinder, Sphere, Capsule, Custom };

template <>
struct EnumTraits<MeshShape> {
    static constexpr std::array<std::string_view, 6> names{"Box", "Plane", "Cylinder", "Sphere", "Capsule", "Custom"};
};

class MeshCache;

// The shape a MeshRenderer on the same object draws: a primitive of a given
// size in metres (so textures keep their scale), or indexed triangles.
//   Box: size = width, height, depth      Plane: size.x by size.z, facing +y
//   Cylinder, Capsule: size.x = diameter, size.y = height     Sphere: size.x = diameter
// Custom meshes take `vertices`, `normals`, `uvs` and `indices` (front faces
// wound clockwise seen from outside; no uvs: all zero).
class MeshFilter : public Component {
    DUSK_COMPONENT(MeshFilter)
public:
    static void describe(TypeBuilder<MeshFilter>& t);

    void awake() override;

    MeshShape shape = MeshShape::Box;
    glm::vec3 size{1.0f};
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<int> indices;

    // The triangles of the current shape (empty when the custom data is malformed).
    MeshData meshData() const;
    // Their bounds in the object's own space, worked out again only when the
    // revision changes (empty for a malformed custom mesh).
    const Aabb& localBounds();
    // Replaces the shape by custom triangles.
    void setMesh(const MeshData& mesh);
    // Call after changing the shape's fields in code.
    void markChanged() { ++revision_; }
    // Changes whenever the shape does, so a GPU copy knows to refresh.
    std::uint32_t revision() const { return revision_; }

private:
    friend class MeshCache;
    MeshData customMesh(std::string& problem) const;
    std::uint32_t revision_ = 1;
    // The mesh cache's answer for this revision, so a steady frame asks nothing.
    const MeshCache* cachedBy_ = nullptr;
    std::uint32_t cachedRevision_ = 0;
    MeshHandle cached_;
    Aabb bounds_;
    std::uint32_t boundsRevision_ = 0;
};

} // namespace dusk
