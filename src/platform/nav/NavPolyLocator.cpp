#include "platform/nav/NavPolyLocator.h"

#include <cfloat>

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>

namespace dusk {

namespace {
constexpr int kMaxColumnLayers = 32;
}

dtPolyRef NavPolyLocator::nearest(const float* center, const float* halfExtents, const dtQueryFilter& filter,
                                  float* nearestPoint) const {
    float qmin[3];
    float qmax[3];
    dtVsub(qmin, center, halfExtents);
    dtVadd(qmax, center, halfExtents);
    int minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    mesh_.calcTileLoc(qmin, &minX, &minZ);
    mesh_.calcTileLoc(qmax, &maxX, &maxZ);
    dtPolyRef best = 0;
    float bestDistance = FLT_MAX;
    const dtMeshTile* tiles[kMaxColumnLayers];
    for (int z = minZ; z <= maxZ; ++z) {
        for (int x = minX; x <= maxX; ++x) {
            const int count = mesh_.getTilesAt(x, z, tiles, kMaxColumnLayers);
            for (int i = 0; i < count; ++i) {
                if (!dtOverlapBounds(qmin, qmax, tiles[i]->header->bmin, tiles[i]->header->bmax)) continue;
                searchTile(*tiles[i], center, qmin, qmax, filter, best, bestDistance, nearestPoint);
            }
        }
    }
    return best;
}

void NavPolyLocator::searchTile(const dtMeshTile& tile, const float* center, const float* qmin, const float* qmax,
                                const dtQueryFilter& filter, dtPolyRef& best, float& bestDistance,
                                float* nearestPoint) const {
    const dtPolyRef base = mesh_.getPolyRefBase(&tile);
    for (int i = 0; i < tile.header->polyCount; ++i) {
        const dtPoly& poly = tile.polys[i];
        if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
        // Detour's own flag test (passFilter) is not exported by the library.
        if (!(poly.flags & filter.getIncludeFlags()) || (poly.flags & filter.getExcludeFlags())) continue;
        float bmin[3];
        float bmax[3];
        dtVcopy(bmin, &tile.verts[poly.verts[0] * 3]);
        dtVcopy(bmax, bmin);
        for (int j = 1; j < poly.vertCount; ++j) {
            dtVmin(bmin, &tile.verts[poly.verts[j] * 3]);
            dtVmax(bmax, &tile.verts[poly.verts[j] * 3]);
        }
        if (!dtOverlapBounds(qmin, qmax, bmin, bmax)) continue;
        float closest[3];
        bool over = false;
        const dtPolyRef ref = base | static_cast<dtPolyRef>(i);
        query_.closestPointOnPoly(ref, center, closest, &over);
        // Standing over a polygon within climbing height counts as on it,
        // which is how Detour ranks polygons too.
        float diff[3];
        dtVsub(diff, center, closest);
        float distance = dtVlenSqr(diff);
        if (over) {
            const float above = dtAbs(diff[1]) - tile.header->walkableClimb;
            distance = above > 0.0f ? above * above : 0.0f;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best = ref;
            dtVcopy(nearestPoint, closest);
        }
    }
}

} // namespace dusk
