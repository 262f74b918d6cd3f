/*
 * Owns the navigation world and keeps three lists of component pointers in step with it. A bake
 * drops the old world, makes a new one and brings the registered components in; from then on each
 * frame syncs the obstacles, updates the world and steps the agents. The components are not owned:
 * they enter through add and leave through remove, which also set and clear their system_ pointer.
 */
#include "platform/nav/NavSystem.h"
#include "platform/base/UserFolders.h"

#include <algorithm>
#include <cstdlib>

#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavWorld.h"
#include "platform/nav/OffMeshLink.h"
#include "platform/scene/Runtime.h"

namespace dusk {

NavSystem::NavSystem(Runtime& runtime, std::filesystem::path cacheFolder)
    : runtime_(runtime), cacheFolder_(std::move(cacheFolder)) {
    runtime_.setService(this);
    runtime_.addSystem(this);
}

NavSystem::~NavSystem() {
    // The components must detach while the world still exists. Their back pointers are cleared
    // next, so none that outlives the system keeps a dangling one.
    dropWorld();
    for (NavMeshAgent* a : agents_) a->system_ = nullptr;
    for (OffMeshLink* l : links_) l->system_ = nullptr;
    for (NavMeshObstacle* o : obstacles_) o->system_ = nullptr;
    runtime_.removeSystem(this);
    runtime_.setService<NavSystem>(nullptr);
}

std::filesystem::path NavSystem::defaultCacheFolder() {
    return UserFolders::cache() / "navmesh";
}

bool NavSystem::bake(const NavGeometry& geometry, const NavBuildSettings& settings, std::string& error) {
    dropWorld();
    // The old world is already gone here, so a failed bake leaves no world at all and bakeCount_
    // unchanged.
    world_ = NavWorld::bakeOrLoad(geometry, settings, cacheFolder_, error);
    if (!world_) return false;
    ++bakeCount_;
    // Links first, so agents placed next plan through them.
    for (OffMeshLink* l : links_) l->attach(*world_);
    // No time has passed for the obstacles yet, hence the step of 0. The update comes before the
    // agents attach, so that they join a world that has taken the obstacles in.
    for (NavMeshObstacle* o : obstacles_) o->sync(*world_, 0.0f);
    world_->update();
    for (NavMeshAgent* a : agents_) a->attach(*world_);
    return true;
}

void NavSystem::dropWorld() {
    if (!world_) return;
    for (NavMeshAgent* a : agents_) a->detach();
    for (OffMeshLink* l : links_) l->detach();
    for (NavMeshObstacle* o : obstacles_) o->detach();
    world_.reset();
}

void NavSystem::afterUpdate() {
    if (!world_) return;
    const float dt = runtime_.time().deltaTime();
    for (NavMeshObstacle* o : obstacles_) o->sync(*world_, dt);
    world_->update();
    for (NavMeshAgent* a : agents_) a->step(dt);
}

void NavSystem::add(NavMeshAgent& agent) {
    agents_.push_back(&agent);
    agent.system_ = this;
    if (world_) agent.attach(*world_);
}

void NavSystem::remove(NavMeshAgent& agent) {
    agent.detach();
    agent.system_ = nullptr;
    std::erase(agents_, &agent);
}

void NavSystem::add(OffMeshLink& link) {
    links_.push_back(&link);
    link.system_ = this;
    if (world_) link.attach(*world_);
}

void NavSystem::remove(OffMeshLink& link) {
    link.detach();
    link.system_ = nullptr;
    std::erase(links_, &link);
}

// Unlike an agent or a link, an obstacle is not brought into the world here: the sync of the next
// frame or bake does that.
void NavSystem::add(NavMeshObstacle& obstacle) {
    obstacles_.push_back(&obstacle);
    obstacle.system_ = this;
}

void NavSystem::remove(NavMeshObstacle& obstacle) {
    obstacle.detach();
    obstacle.system_ = nullptr;
    std::erase(obstacles_, &obstacle);
}

OffMeshLink* NavSystem::linkComponent(NavLinkId id) const {
    const auto it = std::find_if(links_.begin(), links_.end(), [id](const OffMeshLink* l) { return l->linkId() == id; });
    return it != links_.end() ? *it : nullptr;
}

} // namespace dusk
