#pragma once

#include <cstdint>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
struct dtMeshTile;

namespace dusk {

// Finds the polygon nearest to a point within a box, as Detour's
// findNearestPoly does, but passes over tiles and polygons whose bounds miss
// the box or lie further off than the best polygon found so far. Every tile
// column holds the layers of both networks and of every storey, and the
// tiles keep no bounding-volume tree (see NavMeshProcess), so Detour would
// measure the distance to most polygons of a wide box.
class NavPolyLocator {
public:
    NavPolyLocator(const dtNavMesh& mesh, const dtNavMeshQuery& query) : mesh_(mesh), query_(query) {}

    // The polygon reference; 0 when no polygon passing the filter overlaps the box.
    std::uint32_t nearest(const float* center, const float* halfExtents, const dtQueryFilter& filter,
                          float* nearestPoint) const;

private:
    struct Search;
    void searchColumn(int x, int z, Search& search) const;
    void searchTile(const dtMeshTile& tile, Search& search) const;

    const dtNavMesh& mesh_;
    const dtNavMeshQuery& query_;
};

} // namespace dusk
