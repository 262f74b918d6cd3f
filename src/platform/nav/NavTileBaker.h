#pragma once

#include <string>
#include <vector>

#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavSpace.h"
#include "platform/nav/NavTileGrid.h"

class rcContext;

namespace dusk {

using NavLayerBlob = std::vector<unsigned char>;

// Voxelises the geometry tile by tile with Recast, once as it is (the floor
// network) and once mirrored (the ceiling network), and packs each walkable
// layer into a compressed tile-cache layer. Tiles are baked on all cores.
class NavTileBaker {
public:
    NavTileBaker(const NavGeometry& geometry, const NavBuildSettings& settings, const NavSpace& space,
                 const NavTileGrid& grid);

    // All layers of all tiles. On failure returns false with a sentence saying
    // which tile failed and why.
    bool bake(std::vector<NavLayerBlob>& layers, std::string& error) const;

private:
    struct Network {
        std::vector<float> vertices;
        std::vector<int> indices;
        std::vector<unsigned char> areas;
        float minY = 0.0f;
        float maxY = 0.0f;
    };

    void prepareNetwork(Network& net, bool mirrored) const;
    void binTriangles();
    bool bakeTile(int tx, int tz, rcContext& ctx, std::vector<NavLayerBlob>& out, std::string& error) const;
    bool bakeLayers(const Network& net, int tx, int tz, int firstLayer, rcContext& ctx,
                    std::vector<NavLayerBlob>& out, std::string& error) const;

    const NavGeometry& geometry_;
    NavBuildSettings settings_;
    NavSpace space_;
    NavTileGrid grid_;
    int walkableHeight_;
    int walkableClimb_;
    int walkableRadius_;
    int border_;
    Network floor_;
    Network ceiling_;
    std::vector<std::vector<int>> tileTriangles_;  // triangle numbers touching each tile
};

} // namespace dusk
