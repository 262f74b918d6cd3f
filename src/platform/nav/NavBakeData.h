#pragma once

#include <vector>

#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavTileBaker.h"
#include "platform/nav/NavTileGrid.h"

namespace dusk {

// Everything a bake produces: the compressed tile-cache layers (what
// obstacles re-carve) and the mesh tiles built from them (so a cached start
// skips rebuilding every tile).
struct NavBakeData {
    NavBuildSettings settings;
    float mirror = 0.0f;
    NavTileGrid grid;
    std::vector<NavLayerBlob> layers;
    std::vector<NavLayerBlob> meshTiles;
};

} // namespace dusk
