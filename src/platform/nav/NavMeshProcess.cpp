#include "platform/nav/NavMeshProcess.h"

#include <cmath>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

#include "platform/nav/NavPolyFlags.h"

namespace dusk {

NavMeshProcess::NavMeshProcess(const NavLinkTable& links, const NavSpace& space, const glm::vec3& origin,
                               float tileWidth)
    : links_(links), space_(space), origin_(origin), tileWidth_(tileWidth) {}

glm::ivec2 NavMeshProcess::tileOf(const glm::vec3& mesh) const {
    return {static_cast<int>(std::floor((mesh.x - origin_.x) / tileWidth_)),
            static_cast<int>(std::floor((mesh.z - origin_.z) / tileWidth_))};
}

void NavMeshProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) {
    // Leave params->buildBvTree off: this Detour's tree search clamps the
    // query box to each layer of a tile column, so link ends would attach to
    // polygons on other storeys and networks.
    const bool ceiling = params->bmin[1] < space_.split();
    for (int i = 0; i < params->polyCount; ++i) {
        if (polyAreas[i] != DT_TILECACHE_WALKABLE_AREA) continue;
        polyAreas[i] = ceiling ? navpoly::kAreaCeiling : navpoly::kAreaFloor;
        polyFlags[i] = ceiling ? navpoly::kCeiling : navpoly::kFloor;
    }

    verts_.clear();
    radii_.clear();
    flags_.clear();
    areas_.clear();
    dirs_.clear();
    ids_.clear();
    const glm::ivec2 tile{params->tileX, params->tileY};
    for (const auto& [id, link] : links_.links()) {
        const glm::vec3 a = space_.toMesh(link.start, link.startNetwork);
        if (tileOf(a) != tile) continue;
        const glm::vec3 b = space_.toMesh(link.end, link.endNetwork);
        verts_.insert(verts_.end(), {a.x, a.y, a.z, b.x, b.y, b.z});
        radii_.push_back(link.radius);
        flags_.push_back(navpoly::linkFlags(link.enabled));
        areas_.push_back(navpoly::kAreaLink);
        dirs_.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        ids_.push_back(id);
    }
    params->offMeshConVerts = verts_.data();
    params->offMeshConRad = radii_.data();
    params->offMeshConFlags = flags_.data();
    params->offMeshConAreas = areas_.data();
    params->offMeshConDir = dirs_.data();
    params->offMeshConUserID = ids_.data();
    params->offMeshConCount = static_cast<int>(ids_.size());
}

} // namespace dusk
