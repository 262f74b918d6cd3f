/*
 * Measures, checks and joins meshes held as parallel position, normal and uv arrays plus triangle
 * indices. One index picks from all three arrays, so they must stay equal in length.
 */
#include "platform/render/MeshData.h"

namespace dusk {

Aabb MeshData::bounds() const {
    Aabb box;
    for (const glm::vec3& p : positions) box.add(p);
    return box;
}

// Returns the first problem found, or an empty string. A mesh with vertices but no indices passes,
// since 0 is a multiple of 3.
std::string MeshData::validate() const {
    if (positions.empty()) return "no vertices";
    if (normals.size() != positions.size())
        return "normals: " + std::to_string(normals.size()) + " for " + std::to_string(positions.size()) + " vertices";
    if (uvs.size() != positions.size())
        return "uvs: " + std::to_string(uvs.size()) + " for " + std::to_string(positions.size()) + " vertices";
    if (indices.size() % 3 != 0) return "index count " + std::to_string(indices.size()) + " is not a multiple of 3";
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= positions.size())
            return "index " + std::to_string(i) + " is " + std::to_string(indices[i]) + ", past the last vertex";
    }
    return {};
}

void MeshData::append(const MeshData& other) {
    // Taken before the positions grow: when appending to 4 vertices, the other mesh's index 2
    // becomes 6.
    auto base = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

} // namespace dusk
