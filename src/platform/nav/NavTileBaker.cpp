/*
 * Turns triangles into compressed tile-cache layers, one tile at a time. The constructor does the
 * shared work: it prepares a copy of the geometry for each network and lists the triangles that
 * each tile needs. After that, bake lets several threads draw tile numbers from one counter, and
 * every tile runs through Recast once per network. The workers only read the members, so they need
 * no lock for them, but the geometry is held by reference and must outlive the baker.
 */
#include "platform/nav/NavTileBaker.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <thread>

#include <DetourAlloc.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include "platform/nav/NavRleCompressor.h"

namespace dusk {

namespace {

// Recast's objects must go back through its own free functions. These deleters let a unique_ptr do
// that on every early return of bakeLayers.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayerSetDeleter {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

std::string tileName(int tx, int tz) { return "navigation tile (" + std::to_string(tx) + ", " + std::to_string(tz) + ")"; }

} // namespace

// Agent sizes become whole cells, rounded to the strict side: height and radius up, climb down.
// With a cell height of 0.5, a height of 1.75 gives 4 cells and a climb of 0.75 gives 1; with a
// cell size of 0.25, a radius of 0.3 gives 2 cells and a border of 5. border_ reads
// walkableRadius_, so it must stay declared after it.
NavTileBaker::NavTileBaker(const NavGeometry& geometry, const NavBuildSettings& settings, const NavSpace& space,
                           const NavTileGrid& grid)
    : geometry_(geometry), settings_(settings), space_(space), grid_(grid),
      walkableHeight_(static_cast<int>(std::ceil(settings.agentHeight / settings.cellHeight))),
      walkableClimb_(static_cast<int>(std::floor(settings.agentClimb / settings.cellHeight))),
      walkableRadius_(static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize))),
      border_(walkableRadius_ + 3) {
    prepareNetwork(floor_, false);
    prepareNetwork(ceiling_, true);
    binTriangles();
}

// Triangle t keeps its number in both networks, because mirroring changes only heights and corner
// order. That is why a single set of tile lists from binTriangles serves both.
void NavTileBaker::prepareNetwork(Network& net, bool mirrored) const {
    net.vertices = geometry_.vertices();
    net.indices = geometry_.indices();
    const NavSurface walker = mirrored ? kNavSurfaceCeiling : kNavSurfaceFloor;
    if (mirrored) {
        // Mirroring turns every triangle inside out; swapping two corners
        // turns it back, so a ceiling's underside faces up in mirror space.
        for (std::size_t i = 1; i < net.vertices.size(); i += 3) net.vertices[i] = space_.mirror() - net.vertices[i];
        for (std::size_t t = 0; t < net.indices.size(); t += 3) std::swap(net.indices[t + 1], net.indices[t + 2]);
    }
    const float minUp = std::cos(glm::radians(settings_.agentMaxSlope));
    const int count = geometry_.triangleCount();
    net.areas.assign(static_cast<std::size_t>(count), RC_NULL_AREA);
    const auto vertex = [&](int i) {
        return glm::vec3{net.vertices[3 * i], net.vertices[3 * i + 1], net.vertices[3 * i + 2]};
    };
    for (int t = 0; t < count; ++t) {
        // A triangle this walker may not use keeps RC_NULL_AREA. It is still rasterised later, so
        // it blocks the way without being ground.
        if (!(geometry_.surfaces()[t] & walker)) continue;
        const glm::vec3 a = vertex(net.indices[3 * t]);
        const glm::vec3 n = glm::cross(vertex(net.indices[3 * t + 1]) - a, vertex(net.indices[3 * t + 2]) - a);
        const float len = glm::length(n);
        // Both the direction and the slope are tested at once: at a limit of 45 degrees the
        // normal's y must exceed about 0.707, so undersides and steeper faces fail. A triangle
        // without area has no normal and stays unwalkable.
        if (len > 0.0f && n.y / len > minUp) net.areas[t] = RC_WALKABLE_AREA;
    }
    // A little headroom so spans at the very top and bottom are kept.
    const float margin = 2.0f * settings_.cellHeight;
    // Mirroring swaps the ends of the range: heights 0 to 6 with a mirror of -20 become -26 to
    // -20.
    const float lo = mirrored ? space_.mirror() - geometry_.boundsMax().y : geometry_.boundsMin().y;
    const float hi = mirrored ? space_.mirror() - geometry_.boundsMin().y : geometry_.boundsMax().y;
    net.minY = lo - margin;
    net.maxY = hi + margin + settings_.agentHeight;
}

void NavTileBaker::binTriangles() {
    tileTriangles_.assign(static_cast<std::size_t>(grid_.tileCount()), {});
    // The heightfield of a tile reaches border_ cells beyond its edges, so a triangle must be
    // listed for every tile whose border it may touch. With tiles 10 wide from 0 and a reach of 1,
    // a triangle from x 9.5 to 9.8 spans 8.5 to 10.8 and goes to tiles 0 and 1.
    const float reach = static_cast<float>(border_) * settings_.cellSize;
    const auto& v = geometry_.vertices();
    const auto& idx = geometry_.indices();
    for (int t = 0; t < geometry_.triangleCount(); ++t) {
        float minX = v[3 * idx[3 * t]], maxX = minX;
        float minZ = v[3 * idx[3 * t] + 2], maxZ = minZ;
        for (int k = 1; k < 3; ++k) {
            const int i = idx[3 * t + k];
            minX = std::min(minX, v[3 * i]);
            maxX = std::max(maxX, v[3 * i]);
            minZ = std::min(minZ, v[3 * i + 2]);
            maxZ = std::max(maxZ, v[3 * i + 2]);
        }
        // The clamp puts anything beyond the grid into the tiles at its edge, which keeps the list
        // index in range.
        const auto cell = [&](float w, float o, int count) {
            return std::clamp(static_cast<int>(std::floor((w - o) / grid_.tileWidth)), 0, count - 1);
        };
        const int x0 = cell(minX - reach, grid_.origin.x, grid_.tilesX);
        const int x1 = cell(maxX + reach, grid_.origin.x, grid_.tilesX);
        const int z0 = cell(minZ - reach, grid_.origin.z, grid_.tilesZ);
        const int z1 = cell(maxZ + reach, grid_.origin.z, grid_.tilesZ);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) tileTriangles_[static_cast<std::size_t>(z * grid_.tilesX + x)].push_back(t);
    }
}

bool NavTileBaker::bake(std::vector<NavLayerBlob>& layers, std::string& error) const {
    const int count = grid_.tileCount();
    std::vector<std::vector<NavLayerBlob>> perTile(static_cast<std::size_t>(count));
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorLock;
    const auto work = [&] {
        rcContext ctx(false);
        // The atomic increment hands each tile to exactly one worker, which alone writes that
        // tile's slot in perTile. After a failure the workers finish their current tile and take
        // no more.
        for (int i = next++; i < count && !failed; i = next++) {
            std::string tileError;
            if (!bakeTile(i % grid_.tilesX, i / grid_.tilesX, ctx, perTile[static_cast<std::size_t>(i)], tileError)) {
                const std::lock_guard<std::mutex> lock(errorLock);
                // Only the first failure to get here sets the message; later ones leave it as it
                // is.
                if (!failed.exchange(true)) error = tileError;
            }
        }
    };
    // hardware_concurrency may return 0, which counts as 1 here. The calling thread works too, so
    // 8 cores and 5 tiles give 5 workers, 4 of them in the pool.
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(count, 16));
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    if (failed) return false;
    // The caller's list is touched only after every tile has succeeded. Joining the slots in tile
    // order makes the result independent of how the threads were timed.
    layers.clear();
    for (auto& tile : perTile)
        for (auto& blob : tile) layers.push_back(std::move(blob));
    return true;
}

bool NavTileBaker::bakeTile(int tx, int tz, rcContext& ctx, std::vector<NavLayerBlob>& out,
                            std::string& error) const {
    if (!bakeLayers(floor_, tx, tz, 0, ctx, out, error)) return false;
    // Ceiling layers are numbered on from the floor layers: after 2 floor layers they start at 2.
    // The tile cache tells layers of one tile column apart by this number, so the two networks
    // must not share one.
    return bakeLayers(ceiling_, tx, tz, static_cast<int>(out.size()), ctx, out, error);
}

bool NavTileBaker::bakeLayers(const Network& net, int tx, int tz, int firstLayer, rcContext& ctx,
                              std::vector<NavLayerBlob>& out, std::string& error) const {
    const std::vector<int>& triangles = tileTriangles_[static_cast<std::size_t>(tz * grid_.tilesX + tx)];
    if (triangles.empty()) return true;

    const int size = settings_.tileSize + 2 * border_;
    const float pad = static_cast<float>(border_) * settings_.cellSize;
    const float bmin[3] = {grid_.origin.x + static_cast<float>(tx) * grid_.tileWidth - pad, net.minY,
                           grid_.origin.z + static_cast<float>(tz) * grid_.tileWidth - pad};
    const float bmax[3] = {bmin[0] + grid_.tileWidth + 2.0f * pad, net.maxY, bmin[2] + grid_.tileWidth + 2.0f * pad};

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, size, size, bmin, bmax, settings_.cellSize, settings_.cellHeight)) {
        error = tileName(tx, tz) + ": out of memory for the heightfield";
        return false;
    }
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    tris.reserve(triangles.size() * 3);
    areas.reserve(triangles.size());
    // The corner indices still point into the network's full vertex array, so only the index and
    // area lists are cut down to this tile.
    for (const int t : triangles) {
        tris.insert(tris.end(), {net.indices[3 * t], net.indices[3 * t + 1], net.indices[3 * t + 2]});
        areas.push_back(net.areas[static_cast<std::size_t>(t)]);
    }
    if (!rcRasterizeTriangles(&ctx, net.vertices.data(), static_cast<int>(net.vertices.size() / 3), tris.data(),
                              areas.data(), static_cast<int>(areas.size()), *solid, walkableClimb_)) {
        error = tileName(tx, tz) + ": rasterising the geometry failed";
        return false;
    }
    // The first filter only adds walkable spans, such as low steps, and the other two only remove
    // them. In this order the added spans still have to pass the ledge and headroom tests.
    rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb_, *solid);
    rcFilterLedgeSpans(&ctx, walkableHeight_, walkableClimb_, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight_, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    // Erosion takes the agent's radius off every edge, so what remains is where its centre may be.
    if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight_, walkableClimb_, *solid, *chf) ||
        !rcErodeWalkableArea(&ctx, walkableRadius_, *chf)) {
        error = tileName(tx, tz) + ": building the compact heightfield failed";
        return false;
    }
    std::unique_ptr<rcHeightfieldLayerSet, LayerSetDeleter> lset(rcAllocHeightfieldLayerSet());
    if (!lset || !rcBuildHeightfieldLayers(&ctx, *chf, border_, walkableHeight_, *lset)) {
        error = tileName(tx, tz) + ": splitting the heightfield into layers failed";
        return false;
    }

    const std::unique_ptr<dtTileCacheCompressor> compressor = makeNavRleCompressor();
    for (int i = 0; i < lset->nlayers; ++i) {
        const rcHeightfieldLayer& layer = lset->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // Detour's second tile coordinate runs along z.
        header.ty = tz;
        header.tlayer = firstLayer + i;
        std::copy(layer.bmin, layer.bmin + 3, header.bmin);
        std::copy(layer.bmax, layer.bmax + 3, header.bmax);
        // The border is already cut off here, so width and height are the tile size in cells,
        // which has to fit in a byte.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int dataSize = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(compressor.get(), &header, layer.heights, layer.areas, layer.cons,
                                                 &data, &dataSize))) {
            error = tileName(tx, tz) + ": packing layer " + std::to_string(i) + " failed";
            return false;
        }
        out.emplace_back(data, data + dataSize);
        // Detour allocated this buffer, so it is released with dtFree once the blob holds its own
        // copy.
        dtFree(data);
    }
    return true;
}

} // namespace dusk
