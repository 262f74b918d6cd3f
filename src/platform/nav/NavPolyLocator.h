#pragma once

#include <DetourNavMesh.h>

class dtNavMeshQuery;
class dtQueryFilter;

namespace dusk {

// Finds the polygon nearest to a point within a box, as Detour's
// findNearestPoly does, but passes over whole tiles whose bounds miss the
// box. Every tile column holds the layers of both networks and of every
// storey, and the tiles keep no bounding-volume tree (see NavMeshProcess),
// so most of the polygons Detour would test lie in layers far off in height.
class NavPolyLocator {
public:
    NavPolyLocator(const dtNavMesh& mesh, const dtNavMeshQuery& query) : mesh_(mesh), query_(query) {}

    // 0 when no polygon passing the filter overlaps the box.
    dtPolyRef nearest(const float* center, const float* halfExtents, const dtQueryFilter& filter,
                      float* nearestPoint) const;

private:
    void searchTile(const dtMeshTile& tile, const float* center, const float* qmin, const float* qmax,
                    const dtQueryFilter& filter, dtPolyRef& best, float& bestDistance, float* nearestPoint) const;

    const dtNavMesh& mesh_;
    const dtNavMeshQuery& query_;
};

} // namespace dusk
