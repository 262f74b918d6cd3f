#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/nav/NavBakeData.h"
#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavLinkTable.h"
#include "platform/nav/NavSpace.h"
#include "platform/nav/NavTypes.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtTileCache;
class dtQueryFilter;
struct dtTileCacheAlloc;
struct dtTileCacheCompressor;
struct dtTileCacheMeshProcess;

namespace dusk {

class NavPolyLocator;

// Where a world point lands on the mesh.
struct NavLocation {
    std::uint32_t poly = 0;  // the polygon reference; 0 when nothing was found
    glm::vec3 mesh{0.0f};    // the point on that polygon, in mesh space
    NavNetwork network = NavNetwork::Floor;
    float distance = 0.0f;   // world distance from the query point
};

// The baked navigation of one house: both networks in one tiled mesh kept in
// a tile cache (so obstacles carve it), the off-mesh links with their
// switches, the obstacles, and the queries the game asks of the mesh.
// Single-threaded; agents made on it must not outlive it.
class NavWorld {
public:
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // Bakes from scratch. Null with an error sentence on failure.
    static std::unique_ptr<NavWorld> bake(const NavGeometry& geometry, const NavBuildSettings& settings,
                                          std::string& error);
    // Loads the bake of this geometry and settings from cacheFolder when a
    // sound one is there; otherwise bakes (a damaged file is reported as a
    // warning) and stores the new bake for the next start.
    static std::unique_ptr<NavWorld> bakeOrLoad(const NavGeometry& geometry, const NavBuildSettings& settings,
                                                const std::filesystem::path& cacheFolder, std::string& error);
    bool loadedFromCache() const { return loadedFromCache_; }
    // What this world was made from, ready to be written to a cache.
    NavBakeData bakeData() const;

    const NavBuildSettings& settings() const { return settings_; }
    const NavSpace& space() const { return space_; }

    // Off-mesh links. Adding or removing one rebuilds the tiles of its start
    // point at once; a switch acts at once and survives every rebuild.
    NavLinkId addLink(const NavLinkDesc& desc);
    bool removeLink(NavLinkId id);
    bool setLinkEnabled(NavLinkId id, bool enabled);
    bool isLinkEnabled(NavLinkId id) const;
    const NavLinkDesc* link(NavLinkId id) const { return links_.find(id); }

    // Carving boxes. They take effect at the next update(); an obstacle
    // cannot move: remove it and add it again where it now stands.
    NavObstacleId addObstacle(const NavBoxObstacle& box);
    bool removeObstacle(NavObstacleId id);
    // Rebuilds the tiles touched by obstacle changes until none is pending.
    void update();
    bool upToDate() const { return !obstaclesPending_; }

    // The mesh point nearest to `position` within maxDistance.
    bool samplePosition(const glm::vec3& position, float maxDistance, NavPoint& hit,
                        NavAreaMask areas = kNavAreaAll) const;
    // The boundary edge nearest to the mesh point under `position`.
    bool findClosestEdge(const glm::vec3& position, NavEdgeHit& hit, NavAreaMask areas = kNavAreaAll) const;
    // Walks from `from` toward `to` along the mesh of from's network; true
    // (and where it stopped) when an edge blocks the way before `to`.
    bool raycast(const glm::vec3& from, const glm::vec3& to, NavEdgeHit& hit,
                 NavAreaMask areas = kNavAreaAll) const;
    // A path between two points, possibly through links (over the areas
    // given: kNavAreaFloor keeps it on the floor).
    NavPathStatus findPath(const glm::vec3& from, const glm::vec3& to, NavPath& path,
                           NavAreaMask areas = kNavAreaAll) const;

    // Changes whenever polygons or their flags change; agents re-check
    // their paths when it moves.
    std::uint32_t generation() const { return generation_; }
    int meshTileCount() const;

    // Used by agents: the mesh point nearest to a world point on either
    // network (or only `network` when given) within `extents`.
    NavLocation locate(const glm::vec3& world, const glm::vec3& extents, NavAreaMask areas = kNavAreaAll) const;
    NavLocation locateOn(const glm::vec3& world, NavNetwork network, const glm::vec3& extents,
                         NavAreaMask areas = kNavAreaAll) const;
    // Plans over polygons from a located start to a world target; fills the
    // polygon list, the mesh-space end point and the mesh point (world
    // space) nearest to the target.
    NavPathStatus planPolys(const NavLocation& start, const glm::vec3& target, std::vector<std::uint32_t>& polys,
                            glm::vec3& endMesh, glm::vec3& goal, NavAreaMask areas = kNavAreaAll) const;
    // Corners (world space) of a polygon path between two mesh points.
    void straighten(const glm::vec3& startMesh, const glm::vec3& endMesh, const std::uint32_t* polys, int count,
                    std::vector<glm::vec3>& corners) const;
    // The link of an off-mesh polygon, oriented as entered at entryMesh.
    bool linkOfPoly(std::uint32_t poly, const glm::vec3& entryMesh, NavLinkData& data) const;
    dtNavMeshQuery& query() const { return *query_; }
    const dtQueryFilter& agentFilter() const { return *agentFilter_; }

    static constexpr int kMaxPathPolys = 1024;

    // Path searches (A* over the polygons) run so far.
    std::uint64_t pathSearches() const { return pathSearches_; }

private:
    NavWorld(const NavBuildSettings& settings, const NavSpace& space, const NavTileGrid& grid);
    static std::unique_ptr<NavWorld> build(NavBakeData data, bool fromCache, std::string& error);
    bool init(int layerCount, std::string& error);
    bool addLayers(std::vector<NavLayerBlob>& layers, std::string& error);
    bool addMeshTiles(std::vector<NavLayerBlob>& tiles, std::string& error);
    void rebuildColumnOf(const NavLinkDesc& desc);
    void applyLinkFlags(NavLinkId id, const NavLinkDesc& desc);
    bool addCacheObstacle(const glm::vec3& center, const glm::vec3& halfExtents, float yaw, unsigned int& ref);
    void drainTileCache();
    dtQueryFilter makeFilter(NavAreaMask areas) const;

    NavBuildSettings settings_;
    NavSpace space_;
    NavTileGrid grid_;
    NavLinkTable links_;
    std::unique_ptr<dtTileCacheCompressor> compressor_;
    std::unique_ptr<dtTileCacheAlloc> alloc_;
    std::unique_ptr<dtTileCacheMeshProcess> process_;
    dtTileCache* cache_ = nullptr;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> agentFilter_;
    std::unique_ptr<NavPolyLocator> locator_;
    std::map<NavObstacleId, std::array<unsigned int, 2>> obstacles_;  // floor and ceiling carvers
    NavObstacleId nextObstacle_ = 1;
    bool obstaclesPending_ = false;
    bool loadedFromCache_ = false;
    std::uint32_t generation_ = 1;
    mutable std::uint64_t pathSearches_ = 0;
    mutable std::vector<std::uint32_t> scratchPolys_;  // findPath's polygon list, kept to spare allocations
};

} // namespace dusk
