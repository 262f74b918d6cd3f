#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <DetourTileCache.h>

#include "platform/nav/NavLinkTable.h"
#include "platform/nav/NavSpace.h"

namespace dusk {

// Runs on every tile the tile cache turns into navigation-mesh data: tags
// each polygon with its network, and adds the off-mesh links that start in
// the tile with their current switch state.
class NavMeshProcess final : public dtTileCacheMeshProcess {
public:
    NavMeshProcess(const NavLinkTable& links, const NavSpace& space, const glm::vec3& origin, float tileWidth);

    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;

    // The tile column a mesh-space point falls in.
    glm::ivec2 tileOf(const glm::vec3& mesh) const;

private:
    const NavLinkTable& links_;
    NavSpace space_;
    glm::vec3 origin_;
    float tileWidth_;
    // Kept between process() and the mesh-data build that reads them.
    std::vector<float> verts_;
    std::vector<float> radii_;
    std::vector<unsigned short> flags_;
    std::vector<unsigned char> areas_;
    std::vector<unsigned char> dirs_;
    std::vector<unsigned int> ids_;
};

} // namespace dusk
