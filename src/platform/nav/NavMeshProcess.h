#pragma once

#include <memory>

#include "platform/nav/NavLinkTable.h"
#include "platform/nav/NavSpace.h"
#include "platform/nav/NavTileGrid.h"

struct dtTileCacheMeshProcess;

namespace dusk {

// The hook the tile cache runs on every tile it turns into navigation-mesh
// data: it tags each polygon with its network, and adds the off-mesh links
// that start in the tile with their current switch state. It reads `links`
// at every rebuild, so the table must outlive it.
std::unique_ptr<dtTileCacheMeshProcess> makeNavMeshProcess(const NavLinkTable& links, const NavSpace& space,
                                                           const NavTileGrid& grid);

} // namespace dusk
