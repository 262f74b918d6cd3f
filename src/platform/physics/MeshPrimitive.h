#pragma once

#include "platform/scene/FieldCodec.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace dusk {

// Simple meshes a MeshCollider can name instead of listing triangles:
// a unit cube around the origin, a unit square in x-z facing up, and a
// unit square in x-y facing -z.
enum class MeshPrimitive { None, Cube, Plane, Quad };

template <>
struct EnumTraits<MeshPrimitive> {
    static constexpr std::array<std::string_view, 4> names{"None", "Cube", "Plane", "Quad"};
};

struct ColliderMeshData {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices; // three per triangle
};

ColliderMeshData primitiveMesh(MeshPrimitive primitive);

} // namespace dusk
