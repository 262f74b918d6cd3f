/*
 * Finishes a tile just before Detour builds its mesh data. process first marks the walkable
 * polygons with the area and flag of their network, then gathers the links that start in the tile
 * into flat arrays and points params at them. The link table is held by reference and read anew on
 * each run, while the space and grid are copies fixed at construction.
 */
#include "platform/nav/NavMeshProcess.h"

#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include "platform/nav/NavPolyFlags.h"

namespace dusk {

namespace {

class NavMeshProcess final : public dtTileCacheMeshProcess {
public:
    NavMeshProcess(const NavLinkTable& links, const NavSpace& space, const NavTileGrid& grid)
        : links_(links), space_(space), grid_(grid) {}

    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;

private:
    const NavLinkTable& links_;
    NavSpace space_;
    NavTileGrid grid_;
    // Kept between process() and the mesh-data build that reads them.
    std::vector<float> verts_;
    std::vector<float> radii_;
    std::vector<unsigned short> flags_;
    std::vector<unsigned char> areas_;
    std::vector<unsigned char> dirs_;
    std::vector<unsigned int> ids_;
};

void NavMeshProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) {
    // Leave params->buildBvTree off: this Detour's tree search clamps the
    // query box to each layer of a tile column, so link ends would attach to
    // polygons on other storeys and networks.
    const bool ceiling = params->bmin[1] < space_.split();
    // The whole tile gets one network, chosen by comparing the tile's lower bound with the split
    // height: below it is ceiling, at or above it is floor.
    for (int i = 0; i < params->polyCount; ++i) {
        if (polyAreas[i] != DT_TILECACHE_WALKABLE_AREA) continue;
        polyAreas[i] = ceiling ? navpoly::kAreaCeiling : navpoly::kAreaFloor;
        polyFlags[i] = ceiling ? navpoly::kCeiling : navpoly::kFloor;
    }

    // The same object serves many tiles, so links gathered for the previous one must go first.
    verts_.clear();
    radii_.clear();
    flags_.clear();
    areas_.clear();
    dirs_.clear();
    ids_.clear();
    const glm::ivec2 tile{params->tileX, params->tileY};
    for (const auto& [id, link] : links_.links()) {
        const glm::vec3 a = space_.toMesh(link.start, link.startNetwork);
        // Detour stores an off-mesh connection in the tile that holds its start. Testing only the
        // start puts a link that crosses tiles in one of them instead of in both.
        if (grid_.tileOf(a) != tile) continue;
        const glm::vec3 b = space_.toMesh(link.end, link.endNetwork);
        // Six floats per link, start then end; the other arrays hold one entry per link in the
        // same order.
        verts_.insert(verts_.end(), {a.x, a.y, a.z, b.x, b.y, b.z});
        radii_.push_back(link.radius);
        // A disabled link is still added and differs only in its flags.
        flags_.push_back(navpoly::linkFlags(link.enabled));
        areas_.push_back(navpoly::kAreaLink);
        dirs_.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        ids_.push_back(id);
    }
    // Taken after the loop, because a growing vector may move its storage and leave earlier
    // pointers dangling.
    params->offMeshConVerts = verts_.data();
    params->offMeshConRad = radii_.data();
    params->offMeshConFlags = flags_.data();
    params->offMeshConAreas = areas_.data();
    params->offMeshConDir = dirs_.data();
    params->offMeshConUserID = ids_.data();
    params->offMeshConCount = static_cast<int>(ids_.size());
}

} // namespace

std::unique_ptr<dtTileCacheMeshProcess> makeNavMeshProcess(const NavLinkTable& links, const NavSpace& space,
                                                           const NavTileGrid& grid) {
    return std::make_unique<NavMeshProcess>(links, space, grid);
}

} // namespace dusk
