#pragma once

#include "platform/render/Aabb.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace dusk {

// Indexed triangles. Front faces wind clockwise seen from outside (the
// convention of our left-handed world); normals point outward.
struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    Aabb bounds() const;

    // Empty string when well formed; otherwise what is wrong, for the
    // caller's message (attribute counts, index range, index count).
    std::string validate() const;

    // Appends `other` (its indices shifted), to build props from pieces.
    void append(const MeshData& other);
};

} // namespace dusk
