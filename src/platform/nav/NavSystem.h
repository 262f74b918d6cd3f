#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/nav/NavTypes.h"
#include "platform/scene/RuntimeSystem.h"

namespace dusk {

class NavGeometry;
class NavMeshAgent;
class NavMeshObstacle;
class NavWorld;
class OffMeshLink;
class Runtime;
struct NavBuildSettings;

// The scene's navigation inside the frame. It registers itself with the
// runtime (as a system and as the NavSystem service) for as long as it
// lives, holds the navigation world the scene's surface baked, and brings
// the link, obstacle and agent components into it. After the updates of
// each frame it re-carves moved obstacles, rebuilds the touched tiles and
// steps every agent.
class NavSystem final : public RuntimeSystem {
public:
    // Bakes are cached in cacheFolder, so a second start loads them.
    NavSystem(Runtime& runtime, std::filesystem::path cacheFolder);
    ~NavSystem() override;
    NavSystem(const NavSystem&) = delete;
    NavSystem& operator=(const NavSystem&) = delete;

    // $XDG_CACHE_HOME/duskhouse/navmesh, or ~/.cache/duskhouse/navmesh.
    static std::filesystem::path defaultCacheFolder();
    const std::filesystem::path& cacheFolder() const { return cacheFolder_; }

    // Null until a surface has baked.
    NavWorld* world() const { return world_.get(); }
    // Replaces the world by the bake of this geometry (loaded from the cache
    // when it holds one) and brings every registered component into it.
    // False with an error sentence when nothing could be baked.
    bool bake(const NavGeometry& geometry, const NavBuildSettings& settings, std::string& error);
    // Takes every component out of the world, then drops it.
    void dropWorld();
    // Counts the worlds made, so an owner can tell its own from a later one.
    int bakeCount() const { return bakeCount_; }

    void afterUpdate() override;

    // Used by the components: each joins the world now, or when one is baked.
    void add(NavMeshAgent& agent);
    void remove(NavMeshAgent& agent);
    void add(OffMeshLink& link);
    void remove(OffMeshLink& link);
    void add(NavMeshObstacle& obstacle);
    void remove(NavMeshObstacle& obstacle);
    // The component behind a link of the world; null for links made in code.
    OffMeshLink* linkComponent(NavLinkId id) const;

private:
    Runtime& runtime_;
    std::filesystem::path cacheFolder_;
    std::unique_ptr<NavWorld> world_;
    int bakeCount_ = 0;
    std::vector<NavMeshAgent*> agents_;
    std::vector<OffMeshLink*> links_;
    std::vector<NavMeshObstacle*> obstacles_;
};

} // namespace dusk
