#pragma once

#include <cmath>

#include <glm/glm.hpp>

namespace dusk {

// The square tiles the mesh is cut into, over x and z.
struct NavTileGrid {
    glm::vec3 origin{0.0f};  // x and z of the first tile's corner
    float tileWidth = 1.0f;
    int tilesX = 1;
    int tilesZ = 1;

    int tileCount() const { return tilesX * tilesZ; }
    // The tile column a mesh-space point falls in.
    glm::ivec2 tileOf(const glm::vec3& mesh) const {
        return {static_cast<int>(std::floor((mesh.x - origin.x) / tileWidth)),
                static_cast<int>(std::floor((mesh.z - origin.z) / tileWidth))};
    }
};

} // namespace dusk
