#include "platform/nav/NavPolyLocator.h"

#include <cfloat>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace dusk {

struct NavPolyLocator::Search {
    const float* center;
    float qmin[3];
    float qmax[3];
    const dtQueryFilter& filter;
    dtPolyRef best;
    float bestDistance;
    float* nearestPoint;
};

namespace {

constexpr int kMaxColumnLayers = 32;

// A lower bound on the distance measure below for any point inside the box
// bmin..bmax: outside the box's footprint the point cannot stand over a
// polygon in it; inside, it is at least its height off the box.
float lowerBound(const float* p, const float* bmin, const float* bmax, float climb) {
    const float dx = dtMax(0.0f, dtMax(bmin[0] - p[0], p[0] - bmax[0]));
    const float dy = dtMax(0.0f, dtMax(bmin[1] - p[1], p[1] - bmax[1]));
    const float dz = dtMax(0.0f, dtMax(bmin[2] - p[2], p[2] - bmax[2]));
    if (dx > 0.0f || dz > 0.0f) return dx * dx + dy * dy + dz * dz;
    const float above = dtMax(0.0f, dy - climb);
    return above * above;
}

} // namespace

std::uint32_t NavPolyLocator::nearest(const float* center, const float* halfExtents, const dtQueryFilter& filter,
                                      float* nearestPoint) const {
    Search search{center, {}, {}, filter, 0, FLT_MAX, nearestPoint};
    dtVsub(search.qmin, center, halfExtents);
    dtVadd(search.qmax, center, halfExtents);
    int minX = 0, minZ = 0, maxX = 0, maxZ = 0, ownX = 0, ownZ = 0;
    mesh_.calcTileLoc(search.qmin, &minX, &minZ);
    mesh_.calcTileLoc(search.qmax, &maxX, &maxZ);
    mesh_.calcTileLoc(center, &ownX, &ownZ);
    // The point's own column first: what it finds there lets most of the
    // others be passed over on their bounds alone.
    searchColumn(ownX, ownZ, search);
    for (int z = minZ; z <= maxZ; ++z)
        for (int x = minX; x <= maxX; ++x)
            if (x != ownX || z != ownZ) searchColumn(x, z, search);
    return search.best;
}

void NavPolyLocator::searchColumn(int x, int z, Search& search) const {
    const dtMeshTile* tiles[kMaxColumnLayers];
    const int count = mesh_.getTilesAt(x, z, tiles, kMaxColumnLayers);
    for (int i = 0; i < count; ++i) {
        const dtMeshHeader& header = *tiles[i]->header;
        if (!dtOverlapBounds(search.qmin, search.qmax, header.bmin, header.bmax)) continue;
        if (lowerBound(search.center, header.bmin, header.bmax, header.walkableClimb) >= search.bestDistance) continue;
        searchTile(*tiles[i], search);
    }
}

void NavPolyLocator::searchTile(const dtMeshTile& tile, Search& search) const {
    const dtPolyRef base = mesh_.getPolyRefBase(&tile);
    const float climb = tile.header->walkableClimb;
    for (int i = 0; i < tile.header->polyCount; ++i) {
        const dtPoly& poly = tile.polys[i];
        if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
        // Detour's own flag test (passFilter) is not exported by the library.
        const unsigned short flags = poly.flags;
        if (!(flags & search.filter.getIncludeFlags()) || (flags & search.filter.getExcludeFlags())) continue;
        float bmin[3];
        float bmax[3];
        dtVcopy(bmin, &tile.verts[poly.verts[0] * 3]);
        dtVcopy(bmax, bmin);
        for (int j = 1; j < poly.vertCount; ++j) {
            dtVmin(bmin, &tile.verts[poly.verts[j] * 3]);
            dtVmax(bmax, &tile.verts[poly.verts[j] * 3]);
        }
        if (!dtOverlapBounds(search.qmin, search.qmax, bmin, bmax)) continue;
        if (lowerBound(search.center, bmin, bmax, climb) >= search.bestDistance) continue;
        float closest[3];
        bool over = false;
        query_.closestPointOnPoly(base | static_cast<dtPolyRef>(i), search.center, closest, &over);
        // Standing over a polygon within climbing height counts as on it,
        // which is how Detour ranks polygons too.
        float diff[3];
        dtVsub(diff, search.center, closest);
        float distance = dtVlenSqr(diff);
        if (over) {
            const float above = dtAbs(diff[1]) - climb;
            distance = above > 0.0f ? above * above : 0.0f;
        }
        if (distance < search.bestDistance) {
            search.bestDistance = distance;
            search.best = base | static_cast<dtPolyRef>(i);
            dtVcopy(search.nearestPoint, closest);
        }
    }
}

} // namespace dusk
