/*
 * Turns level geometry into a tiled Detour mesh and answers position, edge, ray and path queries
 * on it. A fresh bake and a cache hit both end in build(), which creates the Detour objects, loads
 * the compressed layers, then either builds the mesh tiles or adds stored ones. After that, link
 * edits change the mesh at once, while obstacle edits normally wait in the tile cache until
 * update(); both end by raising generation_. Point queries convert world to mesh space, find a
 * starting polygon through locate() or locateOn(), run Detour with a filter from makeFilter(), and
 * convert the answer back to world space.
 */
#include "platform/nav/NavWorld.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include "platform/base/Log.h"
#include "platform/nav/NavBakeCache.h"
#include "platform/nav/NavMeshProcess.h"
#include "platform/nav/NavPolyFlags.h"
#include "platform/nav/NavPolyLocator.h"
#include "platform/nav/NavRleCompressor.h"
#include "platform/nav/NavTileBaker.h"

namespace dusk {

// Detour writes its references straight into std::uint32_t buffers such as planPolys' list, so a
// Detour built with 64-bit references must not compile here.
static_assert(sizeof(dtPolyRef) == sizeof(std::uint32_t), "NavLocation stores polygon references in 32 bits");

namespace {

// Node limit of one search. When it runs out, Detour hands back the path to the best polygon
// reached so far, which planPolys reports as Partial.
constexpr int kQueryNodes = 8192;
constexpr float kNetworkGap = 100.0f;
// Bounds both the corners straighten() can return and the polygons raycast() records; a path with
// more corners is cut off at this number.
constexpr int kMaxCorners = 256;
constexpr int kMaxColumnLayers = 32;  // what Detour links and rebuilds per tile column
// How far from a point the boundary search looks before giving up.
constexpr float kEdgeSearchRadius = 20.0f;
// A point within this many cell heights of a floor polygon stands on it
// (the mesh sits up to one cell above the surface it was baked from).
constexpr float kOnMeshCells = 2.0f;
// Path costs are scaled below the straight-line estimate, which makes the
// search a weighted A*: in a house of rooms joined by doorways it expands a
// third fewer polygons. A path may come out up to 1 / kCostScale times the
// shortest; over a thousand paths across a two-storey house the worst was
// 5 % longer and the mean the same.
constexpr float kCostScale = 0.75f;
// A bound on the update calls of one drain, should the cache stop making progress.
constexpr int kMaxCacheUpdates = 100000;

// Smallest power of two not below v: 300 gives 512, 512 stays 512, and 0 or 1 gives 1.
unsigned int nextPow2(unsigned int v) {
    unsigned int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Exact for the powers of two init() passes in: 512 gives 9. Both 0 and 1 give 0.
unsigned int log2Floor(unsigned int v) {
    unsigned int r = 0;
    while (v > 1) {
        v >>= 1;
        ++r;
    }
    return r;
}

glm::vec3 vec(const float* p) { return {p[0], p[1], p[2]}; }

// Yields the floor or the ceiling bit but never the link bit, so a mask narrowed by it cannot
// select an off-mesh link.
NavAreaMask networkArea(NavNetwork network) {
    return network == NavNetwork::Floor ? kNavAreaFloor : kNavAreaCeiling;
}

} // namespace

// Members initialize in the order the class declares them, so links_ and space_ must stay declared
// above process_, which is made from them. The three Detour pointers stay null until init() runs.
NavWorld::NavWorld(const NavBuildSettings& settings, const NavSpace& space, const NavTileGrid& grid)
    : settings_(settings), space_(space), grid_(grid), compressor_(makeNavRleCompressor()),
      alloc_(std::make_unique<dtTileCacheAlloc>()), process_(makeNavMeshProcess(links_, space_, grid)),
      agentFilter_(std::make_unique<dtQueryFilter>(makeFilter(kNavAreaAll))) {}

// The query goes before the mesh it reads, and the cache goes while the allocator, compressor and
// mesh process it points to are still alive, since members are destroyed only after this body.
// Detour's free functions accept null, so a world whose init() stopped halfway can be destroyed
// too.
NavWorld::~NavWorld() {
    dtFreeNavMeshQuery(query_);
    dtFreeTileCache(cache_);
    dtFreeNavMesh(mesh_);
}

// Fixes the tile grid from the geometry's bounds, lets NavTileBaker fill the compressed layers,
// and leaves the mesh tiles to build().
std::unique_ptr<NavWorld> NavWorld::bake(const NavGeometry& geometry, const NavBuildSettings& settings,
                                         std::string& error) {
    if (geometry.empty()) {
        error = "navigation bake: the geometry has no triangles";
        return nullptr;
    }
    // The gap between the networks makes every floor-ceiling link cost about
    // twice the gap in path length, which keeps floor-to-floor searches from
    // wandering into the ceiling network; what a link really costs matters
    // little since every path to the ceiling takes exactly one.
    const NavSpace space(geometry.boundsMin().y, kNetworkGap);
    NavTileGrid grid;
    grid.origin = geometry.boundsMin();
    // Tile width in world units: 48 cells of 0.1 make 4.8.
    grid.tileWidth = static_cast<float>(settings.tileSize) * settings.cellSize;
    const glm::vec3 size = geometry.boundsMax() - geometry.boundsMin();
    // Rounded up so the last, partly filled tile is covered: a size of 20 over 4.8 gives 5 tiles.
    // The minimum of 1 keeps a grid for geometry that has no extent along an axis.
    grid.tilesX = std::max(1, static_cast<int>(std::ceil(size.x / grid.tileWidth)));
    grid.tilesZ = std::max(1, static_cast<int>(std::ceil(size.z / grid.tileWidth)));

    NavBakeData data;
    data.settings = settings;
    data.mirror = space.mirror();
    data.grid = grid;
    const NavTileBaker baker(geometry, settings, space, grid);
    if (!baker.bake(data.layers, error)) return nullptr;
    return build(std::move(data), false, error);
}

// The key is computed from both geometry and settings, so changing either one looks for a
// different bake. Trouble with the cache ends up in the log; `error` is filled only by bake().
std::unique_ptr<NavWorld> NavWorld::bakeOrLoad(const NavGeometry& geometry, const NavBuildSettings& settings,
                                               const std::filesystem::path& cacheFolder, std::string& error) {
    const NavBakeCache cache(cacheFolder);
    const std::uint64_t key = NavBakeCache::key(geometry, settings);
    NavBakeData data;
    std::string cacheError;
    // A stored bake must pass two stages, reading and then building a world from it. Failing
    // either one falls through to a fresh bake.
    if (cache.read(key, settings, data, cacheError)) {
        if (auto world = build(std::move(data), true, cacheError)) return world;
        cacheError = cache.fileFor(key).string() + ": " + cacheError;
    }
    // An empty message means there was simply nothing to load, so a first start bakes without a
    // warning.
    if (!cacheError.empty()) Log::warning(cacheError + "; baking the navigation mesh again");

    auto world = bake(geometry, settings, error);
    if (!world) return nullptr;
    std::string writeError;
    // A failed write costs only the next start's time, so the finished world is still returned.
    if (!cache.write(key, world->bakeData(), writeError)) Log::warning(writeError);
    return world;
}

// Takes the data by value because addLayers() empties the blobs as it goes. On any failure the
// half-built world is destroyed on return and `error` says why.
std::unique_ptr<NavWorld> NavWorld::build(NavBakeData data, bool fromCache, std::string& error) {
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    std::unique_ptr<NavWorld> world(new NavWorld(data.settings, NavSpace::fromMirror(data.mirror), data.grid));
    if (!world->init(static_cast<int>(data.layers.size()), error) || !world->addLayers(data.layers, error))
        return nullptr;
    // Stored mesh tiles skip the costly polygon building. The compressed layers are loaded in both
    // cases, because later link and obstacle changes rebuild tiles from them.
    if (fromCache) {
        if (!world->addMeshTiles(data.meshTiles, error)) return nullptr;
    } else {
        for (int i = 0; i < world->cache_->getTileCount(); ++i) {
            const dtCompressedTile* tile = world->cache_->getTile(i);
            // getTileCount() is the number of slots, rounded up to a power of two in init(), so
            // some slots may be empty.
            if (!tile->header) continue;
            if (dtStatusFailed(world->cache_->buildNavMeshTile(world->cache_->getTileRef(tile), world->mesh_))) {
                error = "navigation bake: building the mesh of tile (" + std::to_string(tile->header->tx) + ", " +
                        std::to_string(tile->header->ty) + ") failed";
                return nullptr;
            }
        }
    }
    world->loadedFromCache_ = fromCache;
    return world;
}

// Order matters: the query is initialized on the mesh, and the locator takes both. A false return
// leaves whatever was allocated to the destructor.
bool NavWorld::init(int layerCount, std::string& error) {
    // Example: 300 layers give 512 slots and 9 tile bits, which leaves 13 polygon bits, so 9 + 13
    // + 10 salt bits fill the 32.
    const unsigned int maxTiles = nextPow2(static_cast<unsigned int>(std::max(layerCount, 1)));
    const unsigned int tileBits = log2Floor(maxTiles);
    // Polygon references are 32 bits: tile, polygon and at least 10 salt bits.
    const unsigned int polyBits = std::min(16u, 22u - std::min(tileBits, 22u));
    // With fewer than 10 polygon bits a tile could not hold 1024 polygons. The limit is 4096
    // layers (12 tile bits, 10 polygon bits); one more needs 13 tile bits and fails. Larger tiles
    // mean fewer layers.
    if (polyBits < 10) {
        error = "navigation bake: " + std::to_string(layerCount) + " tile layers are too many; raise tileSize";
        return false;
    }

    dtTileCacheParams tcp{};
    // The cache and the mesh get the same origin and tile width, so one tile coordinate names the
    // same column in both.
    std::memcpy(tcp.orig, &grid_.origin, sizeof(tcp.orig));
    tcp.cs = settings_.cellSize;
    tcp.ch = settings_.cellHeight;
    tcp.width = settings_.tileSize;
    tcp.height = settings_.tileSize;
    tcp.walkableHeight = settings_.agentHeight;
    tcp.walkableRadius = settings_.agentRadius;
    tcp.walkableClimb = settings_.agentClimb;
    tcp.maxSimplificationError = settings_.edgeMaxError;
    tcp.maxTiles = static_cast<int>(maxTiles);
    // Each obstacle takes two cache entries, one carver for the floor and one for the ceiling.
    tcp.maxObstacles = 2 * settings_.maxObstacles;
    cache_ = dtAllocTileCache();
    if (!cache_ || dtStatusFailed(cache_->init(&tcp, alloc_.get(), compressor_.get(), process_.get()))) {
        error = "navigation: could not set up the tile cache";
        return false;
    }

    dtNavMeshParams params{};
    std::memcpy(params.orig, &grid_.origin, sizeof(params.orig));
    params.tileWidth = grid_.tileWidth;
    // Detour's tile height is the extent along z, not y; tiles are square.
    params.tileHeight = grid_.tileWidth;
    params.maxTiles = static_cast<int>(maxTiles);
    params.maxPolys = 1 << polyBits;
    mesh_ = dtAllocNavMesh();
    if (!mesh_ || dtStatusFailed(mesh_->init(&params))) {
        error = "navigation: could not set up the navigation mesh";
        return false;
    }
    query_ = dtAllocNavMeshQuery();
    if (!query_ || dtStatusFailed(query_->init(mesh_, kQueryNodes))) {
        error = "navigation: could not set up the mesh query";
        return false;
    }
    locator_ = std::make_unique<NavPolyLocator>(*mesh_, *query_);
    return true;
}

// Copies each blob into memory from dtAlloc, because DT_COMPRESSEDTILE_FREE_DATA makes the cache
// release it with dtFree.
bool NavWorld::addLayers(std::vector<NavLayerBlob>& layers, std::string& error) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const int size = static_cast<int>(layers[i].size());
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<std::size_t>(size), DT_ALLOC_PERM));
        std::memcpy(data, layers[i].data(), layers[i].size());
        if (dtStatusFailed(cache_->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            // A rejected tile was not taken over by the cache, so the buffer still belongs to this
            // function.
            dtFree(data);
            error = "tile layer " + std::to_string(i) + " is damaged";
            return false;
        }
        // Swapping with an empty vector really gives the memory back, where clear() would keep the
        // capacity. That way the layers are not all held twice.
        NavLayerBlob().swap(layers[i]);
    }
    return true;
}

// Same ownership rule as addLayers(): the mesh owns a buffer once addTile succeeds, and this
// function frees it otherwise.
bool NavWorld::addMeshTiles(std::vector<NavLayerBlob>& tiles, std::string& error) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const int size = static_cast<int>(tiles[i].size());
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<std::size_t>(size), DT_ALLOC_PERM));
        std::memcpy(data, tiles[i].data(), tiles[i].size());
        if (dtStatusFailed(mesh_->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            error = "mesh tile " + std::to_string(i) + " is damaged";
            return false;
        }
    }
    return true;
}

// Copies the tiles as they stand now. bakeOrLoad() calls it right after baking, before any link or
// obstacle has changed the mesh, so the stored bake holds neither.
NavBakeData NavWorld::bakeData() const {
    NavBakeData data;
    data.settings = settings_;
    data.mirror = space_.mirror();
    data.grid = grid_;
    for (int i = 0; i < cache_->getTileCount(); ++i) {
        const dtCompressedTile* tile = cache_->getTile(i);
        if (tile->header) data.layers.emplace_back(tile->data, tile->data + tile->dataSize);
    }
    // The const pointer is needed: Detour's public getTile is the const overload, and the
    // non-const one is private.
    const dtNavMesh* mesh = mesh_;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (tile->header && tile->dataSize > 0) data.meshTiles.emplace_back(tile->data, tile->data + tile->dataSize);
    }
    return data;
}

int NavWorld::meshTileCount() const {
    const dtNavMesh* mesh = mesh_;
    int count = 0;
    // getMaxTiles() counts slots, so only those with a header hold a tile.
    for (int i = 0; i < mesh->getMaxTiles(); ++i) count += mesh->getTile(i)->header ? 1 : 0;
    return count;
}

// ---- links ----------------------------------------------------------------

NavLinkId NavWorld::addLink(const NavLinkDesc& desc) {
    // The link enters the table before the rebuild below, since process_ works from links_ when
    // tiles are rebuilt. Ends that are off the mesh or too far apart only produce warnings; the
    // link is kept and its id returned.
    const NavLinkId id = links_.add(desc);
    const std::string name = "Navigation link " + std::to_string(id) + " (" + desc.ownerTag + ")";
    // The same tolerance for both ends: the link's radius sideways, the agent's climb up and down.
    const glm::vec3 reach{desc.radius, settings_.agentClimb, desc.radius};
    if (!locateOn(desc.start, desc.startNetwork, reach).poly) Log::warning(name + ": its start is off the mesh");
    if (!locateOn(desc.end, desc.endNetwork, reach).poly) Log::warning(name + ": its end is off the mesh");
    const glm::ivec2 a = grid_.tileOf(space_.toMesh(desc.start, desc.startNetwork));
    const glm::ivec2 b = grid_.tileOf(space_.toMesh(desc.end, desc.endNetwork));
    // Tiles (2,3) and (3,4) are neighbours and pass; (2,3) and (4,3) differ by 2 and warn. The y
    // of a tile coordinate counts along z.
    if (std::abs(a.x - b.x) > 1 || std::abs(a.y - b.y) > 1)
        Log::warning(name + ": its ends are more than one tile apart, so it cannot connect");
    rebuildColumnOf(desc);
    return id;
}

bool NavWorld::removeLink(NavLinkId id) {
    const NavLinkDesc* desc = links_.find(id);
    if (!desc) return false;
    // A copy, because `desc` points into the table and the entry is gone after remove(), while the
    // rebuild still needs its start point.
    const NavLinkDesc copy = *desc;
    links_.remove(id);
    rebuildColumnOf(copy);
    return true;
}

// Stores the switch in the table, then patches the flags of the live polygons, so no tile has to
// be rebuilt.
bool NavWorld::setLinkEnabled(NavLinkId id, bool enabled) {
    if (!links_.setEnabled(id, enabled)) return false;
    applyLinkFlags(id, *links_.find(id));
    return true;
}

bool NavWorld::isLinkEnabled(NavLinkId id) const {
    const NavLinkDesc* desc = links_.find(id);
    return desc && desc->enabled;
}

// Rebuilds every layer of the tile column holding the link's start, because the link is stored
// there. The new tiles get new polygon references, so the raised generation_ tells holders of old
// ones to check them.
void NavWorld::rebuildColumnOf(const NavLinkDesc& desc) {
    const glm::ivec2 tile = grid_.tileOf(space_.toMesh(desc.start, desc.startNetwork));
    cache_->buildNavMeshTilesAt(tile.x, tile.y, mesh_);
    ++generation_;
}

// Looks only in the column of the start point and matches on the link id. Other links in those
// tiles keep their flags.
void NavWorld::applyLinkFlags(NavLinkId id, const NavLinkDesc& desc) {
    const glm::ivec2 column = grid_.tileOf(space_.toMesh(desc.start, desc.startNetwork));
    const dtMeshTile* tiles[kMaxColumnLayers];
    const dtNavMesh* mesh = mesh_;
    const int count = mesh->getTilesAt(column.x, column.y, tiles, kMaxColumnLayers);
    for (int t = 0; t < count; ++t) {
        for (int i = 0; i < tiles[t]->header->offMeshConCount; ++i) {
            const dtOffMeshConnection& con = tiles[t]->offMeshCons[i];
            if (con.userId != id) continue;
            // con.poly is an index within its tile; joined to the tile's base reference it becomes
            // a full polygon reference.
            mesh_->setPolyFlags(mesh->getPolyRefBase(tiles[t]) | con.poly, navpoly::linkFlags(desc.enabled));
        }
    }
    ++generation_;
}

// Returns false and leaves `data` alone when the polygon is no off-mesh connection or its link has
// left the table.
bool NavWorld::linkOfPoly(std::uint32_t poly, const glm::vec3& entryMesh, NavLinkData& data) const {
    const dtOffMeshConnection* con = mesh_->getOffMeshConnectionByRef(poly);
    const NavLinkDesc* desc = con ? links_.find(con->userId) : nullptr;
    if (!desc) return false;
    const glm::vec3 startMesh = space_.toMesh(desc->start, desc->startNetwork);
    const glm::vec3 endMesh = space_.toMesh(desc->end, desc->endNetwork);
    // The end nearer to the entry point is where the crossing began. With the start at z = 0, the
    // end at z = 2 and the entry at z = 1.9, 0.1 < 1.9 turns the link round. A tie keeps the
    // described direction.
    const bool reversed = glm::distance(entryMesh, endMesh) < glm::distance(entryMesh, startMesh);
    data.id = con->userId;
    data.start = reversed ? desc->end : desc->start;
    data.end = reversed ? desc->start : desc->end;
    data.startNetwork = reversed ? desc->endNetwork : desc->startNetwork;
    data.endNetwork = reversed ? desc->startNetwork : desc->endNetwork;
    data.ownerId = desc->ownerId;
    data.ownerTag = desc->ownerTag;
    return true;
}

// ---- obstacles ------------------------------------------------------------

bool NavWorld::addCacheObstacle(const glm::vec3& center, const glm::vec3& halfExtents, float yaw,
                                unsigned int& ref) {
    // The cache only queues the request here; carving happens in drainTileCache().
    dtStatus status = cache_->addBoxObstacle(&center.x, &halfExtents.x, yaw, &ref);
    // This status means the request queue is full. Draining empties it, so one retry is enough.
    // Other failures, such as no free obstacle entry, are returned at once.
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        drainTileCache();
        status = cache_->addBoxObstacle(&center.x, &halfExtents.x, yaw, &ref);
    }
    return dtStatusSucceed(status);
}

NavObstacleId NavWorld::addObstacle(const NavBoxObstacle& box) {
    // The cache carves exactly the cells whose surface lies inside the box.
    // An agent's centre must keep its radius away from the box, and a box
    // hanging within an agent's height above a surface blocks it too, so each
    // carver grows by the radius sideways and reaches down toward its surface.
    const float reach = 0.5f * settings_.agentHeight;
    // Together with the lowered centre this leaves the box's top in place and moves its bottom
    // down by a full agent height. With height 1.8, a box from 0.5 to 1.5 gets half height 0.5 +
    // 0.9 = 1.4 and centre 1.0 - 0.9 = 0.1, so it spans -1.3 to 1.5.
    const glm::vec3 half = box.halfExtents + glm::vec3{settings_.agentRadius, reach, settings_.agentRadius};
    const float yaw = glm::radians(box.yawDegrees);
    std::array<unsigned int, 2> refs{};
    const glm::vec3 floorCenter = box.center - glm::vec3{0.0f, reach, 0.0f};
    // The shift comes after the conversion, so it points down in mesh space, where the ceiling
    // network is walked like a floor.
    const glm::vec3 ceilingCenter = space_.toMesh(box.center, NavNetwork::Ceiling) - glm::vec3{0.0f, reach, 0.0f};
    if (!addCacheObstacle(floorCenter, half, yaw, refs[0])) {
        Log::warning("Navigation obstacle: no room for another obstacle (maxObstacles)");
        return kNoNavObstacle;
    }
    if (!addCacheObstacle(ceilingCenter, half, yaw, refs[1])) {
        // Both carvers exist or neither does; a floor carver left alone would have no id to remove
        // it by.
        cache_->removeObstacle(refs[0]);
        Log::warning("Navigation obstacle: no room for another obstacle (maxObstacles)");
        return kNoNavObstacle;
    }
    const NavObstacleId id = nextObstacle_++;
    obstacles_.emplace(id, refs);
    obstaclesPending_ = true;
    return id;
}

// Takes out both carvers of the pair, with the same drain and retry as adding when the queue is
// full. An unknown id changes nothing.
bool NavWorld::removeObstacle(NavObstacleId id) {
    const auto it = obstacles_.find(id);
    if (it == obstacles_.end()) return false;
    for (const unsigned int ref : it->second) {
        if (dtStatusDetail(cache_->removeObstacle(ref), DT_BUFFER_TOO_SMALL)) {
            drainTileCache();
            cache_->removeObstacle(ref);
        }
    }
    obstacles_.erase(it);
    obstaclesPending_ = true;
    return true;
}

// One cache update rebuilds at most one tile, so it is repeated until the cache reports that it is
// done. A failed update ends the loop early.
void NavWorld::drainTileCache() {
    bool done = false;
    for (int i = 0; i < kMaxCacheUpdates && !done; ++i) {
        if (dtStatusFailed(cache_->update(0.0f, mesh_, &done))) break;
    }
}

void NavWorld::update() {
    // With nothing pending, generation_ stays put, so calling this every frame does not make
    // agents re-check their paths.
    if (!obstaclesPending_) return;
    drainTileCache();
    obstaclesPending_ = false;
    ++generation_;
}

// ---- queries --------------------------------------------------------------

dtQueryFilter NavWorld::makeFilter(NavAreaMask areas) const {
    dtQueryFilter filter;
    // A polygon passes when it carries at least one included flag and no excluded one, so a
    // switched-off link is skipped even when links are asked for.
    filter.setIncludeFlags(areas & kNavAreaAll);
    filter.setExcludeFlags(navpoly::kDisabled);
    // All three areas cost the same, so paths are compared by length alone.
    for (const unsigned char area : {navpoly::kAreaFloor, navpoly::kAreaCeiling, navpoly::kAreaLink})
        filter.setAreaCost(area, kCostScale);
    return filter;
}

NavLocation NavWorld::locateOn(const glm::vec3& world, NavNetwork network, const glm::vec3& extents,
                               NavAreaMask areas) const {
    NavLocation loc;
    // Asking for the ceiling with only kNavAreaFloor gives 0x01 & 0x02 = 0, and the result is an
    // empty location without a search.
    const NavAreaMask mask = areas & networkArea(network);
    if (!mask) return loc;
    const dtQueryFilter filter = makeFilter(mask);
    const glm::vec3 p = space_.toMesh(world, network);
    float nearest[3];
    const dtPolyRef ref = locator_->nearest(&p.x, &extents.x, filter, nearest);
    if (!ref) return loc;
    loc.poly = ref;
    loc.mesh = vec(nearest);
    loc.network = network;
    // Applying toMesh again with the same network brings a mesh point back to world space.
    // Measuring there makes floor and ceiling distances comparable in locate().
    loc.distance = glm::distance(world, space_.toMesh(loc.mesh, network));
    return loc;
}

// Searches the floor first and skips the ceiling search when the point already stands on the floor
// mesh. Otherwise the nearer network wins and a tie goes to the floor. If neither is found, the
// returned location has poly 0.
NavLocation NavWorld::locate(const glm::vec3& world, const glm::vec3& extents, NavAreaMask areas) const {
    const NavLocation floor = locateOn(world, NavNetwork::Floor, extents, areas);
    // A point on the floor mesh cannot be nearer to a ceiling.
    if (floor.poly && floor.distance <= kOnMeshCells * settings_.cellHeight) return floor;
    const NavLocation ceiling = locateOn(world, NavNetwork::Ceiling, extents, areas);
    if (!ceiling.poly) return floor;
    if (!floor.poly) return ceiling;
    return ceiling.distance < floor.distance ? ceiling : floor;
}

bool NavWorld::samplePosition(const glm::vec3& position, float maxDistance, NavPoint& hit,
                              NavAreaMask areas) const {
    const NavLocation loc = locate(position, glm::vec3(maxDistance), areas);
    // The search volume is a box whose corners lie beyond maxDistance. With a limit of 1, a point
    // offset by 0.9 in both x and z is inside the box but 1.27 away, so it is rejected here.
    if (!loc.poly || loc.distance > maxDistance) return false;
    hit.position = space_.toMesh(loc.mesh, loc.network);
    hit.network = loc.network;
    hit.distance = loc.distance;
    return true;
}

bool NavWorld::findClosestEdge(const glm::vec3& position, NavEdgeHit& hit, NavAreaMask areas) const {
    const NavLocation loc = locate(position, settings_.queryExtents, areas);
    if (!loc.poly) return false;
    const dtQueryFilter filter = makeFilter(areas);
    float distance = 0.0f;
    float edge[3];
    float normal[3];
    // Detour reports the search radius itself when it meets no boundary, so a distance that large
    // counts as nothing found.
    if (dtStatusFailed(query_->findDistanceToWall(loc.poly, &loc.mesh.x, kEdgeSearchRadius, &filter, &distance,
                                                  edge, normal)) ||
        distance >= kEdgeSearchRadius)
        return false;
    hit.position = space_.toMesh(vec(edge), loc.network);
    glm::vec3 flat{normal[0], 0.0f, normal[2]};
    // A point lying right on the boundary has no direction away from it; the length test then
    // gives a zero normal instead of dividing by zero.
    hit.normal = glm::length(flat) > 1e-6f ? glm::normalize(flat) : glm::vec3(0.0f);
    // Measured in x and z from the located mesh point, not from `position`.
    hit.distance = distance;
    hit.network = loc.network;
    return true;
}

bool NavWorld::raycast(const glm::vec3& from, const glm::vec3& to, NavEdgeHit& hit, NavAreaMask areas) const {
    const NavLocation loc = locate(from, settings_.queryExtents, areas);
    if (!loc.poly) return false;
    const dtQueryFilter filter = makeFilter(areas);
    // The target is converted with the start's network, so the ray stays on that network even if
    // `to` is nearer to the other one.
    const glm::vec3 end = space_.toMesh(to, loc.network);
    float t = 0.0f;
    float normal[3] = {0.0f, 0.0f, 0.0f};
    dtPolyRef polys[kMaxCorners];
    int count = 0;
    if (dtStatusFailed(query_->raycast(loc.poly, &loc.mesh.x, &end.x, &filter, &t, normal, polys, &count, kMaxCorners)))
        return false;
    const glm::vec3 start = space_.toMesh(loc.mesh, loc.network);
    hit.network = loc.network;
    // Detour sets t to FLT_MAX when the ray reaches its end unhindered. `hit` is then filled with
    // the target, although the result is false.
    if (t == FLT_MAX) {
        hit.position = to;
        hit.normal = glm::vec3(0.0f);
        hit.distance = glm::distance(start, to);
        return false;
    }
    // t is the fraction of the way covered: from x = 0 to x = 8, t = 0.25 stops at x = 2.
    glm::vec3 stop = loc.mesh + (end - loc.mesh) * t;
    float height = 0.0f;
    // The ray is traced in x and z only, so the height between the two ends is a straight-line
    // guess; the last polygon crossed gives the real one. If that lookup fails, the guess stays.
    if (count > 0 && dtStatusSucceed(query_->getPolyHeight(polys[count - 1], &stop.x, &height))) stop.y = height;
    hit.position = space_.toMesh(stop, loc.network);
    hit.normal = space_.directionToWorld(vec(normal), loc.network);
    hit.distance = glm::distance(start, hit.position);
    return true;
}

NavPathStatus NavWorld::planPolys(const NavLocation& start, const glm::vec3& target, std::vector<std::uint32_t>& polys,
                                  glm::vec3& endMesh, glm::vec3& goalWorld, NavAreaMask areas) const {
    polys.clear();
    if (!start.poly) return NavPathStatus::Invalid;
    // The goal is sought on walkable ground only, so a path cannot end on a link polygon.
    const NavLocation goal = locate(target, settings_.queryExtents, areas & (kNavAreaFloor | kNavAreaCeiling));
    if (!goal.poly) return NavPathStatus::Invalid;
    goalWorld = space_.toMesh(goal.mesh, goal.network);
    // Detour writes into this buffer directly, so it is sized to the limit first and cut to the
    // real count afterwards.
    polys.resize(kMaxPathPolys);
    int count = 0;
    const dtQueryFilter restricted = makeFilter(areas);
    // agentFilter_ is the ready-made filter for all areas, so agents and unrestricted searches
    // share the same rules.
    const dtQueryFilter* filter = areas == kNavAreaAll ? agentFilter_.get() : &restricted;
    ++pathSearches_;
    const dtStatus status = query_->findPath(start.poly, goal.poly, &start.mesh.x, &goal.mesh.x, filter,
                                             polys.data(), &count, kMaxPathPolys);
    polys.resize(static_cast<std::size_t>(dtStatusFailed(status) ? 0 : count));
    if (polys.empty()) return NavPathStatus::Invalid;
    // Only reaching the goal's own polygon counts as Complete. A blocked route, an exhausted node
    // pool or a list cut at kMaxPathPolys ends elsewhere and becomes Partial.
    if (polys.back() == goal.poly) {
        endMesh = goal.mesh;
        return NavPathStatus::Complete;
    }
    float closest[3];
    // A partial path stops at the point of its last polygon nearest to the goal, while goalWorld
    // still names the mesh point near the target.
    query_->closestPointOnPoly(polys.back(), &goal.mesh.x, closest, nullptr);
    endMesh = vec(closest);
    return NavPathStatus::Partial;
}

void NavWorld::straighten(const glm::vec3& startMesh, const glm::vec3& endMesh, const std::uint32_t* polys, int count,
                          std::vector<glm::vec3>& corners) const {
    corners.clear();
    if (count <= 0) return;
    float points[kMaxCorners * 3];
    int found = 0;
    query_->findStraightPath(&startMesh.x, &endMesh.x, polys, count, points, nullptr, nullptr, &found, kMaxCorners, 0);
    // A path may cross between networks, so toWorld gets no network and has to place each corner
    // by its position alone.
    for (int i = 0; i < found; ++i) corners.push_back(space_.toWorld(vec(points + 3 * i)));
}

// Locates the start, plans the polygons, then pulls them into corners. The polygon list is a
// shared member, so its contents last only until the next call.
NavPathStatus NavWorld::findPath(const glm::vec3& from, const glm::vec3& to, NavPath& path, NavAreaMask areas) const {
    const NavLocation start = locate(from, settings_.queryExtents, areas & (kNavAreaFloor | kNavAreaCeiling));
    std::vector<std::uint32_t>& polys = scratchPolys_;
    glm::vec3 end{0.0f};
    glm::vec3 goal{0.0f};
    path.status = planPolys(start, to, polys, end, goal, areas);
    if (path.status == NavPathStatus::Invalid) {
        // Clears corners left by an earlier use of `path`, so an Invalid result never carries an
        // old route.
        path.corners.clear();
        return path.status;
    }
    straighten(start.mesh, end, polys.data(), static_cast<int>(polys.size()), path.corners);
    return path.status;
}

} // namespace dusk
