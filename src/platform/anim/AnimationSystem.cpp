/*
 * Runs the registered pose drivers in stage order on each animate call, and publishes itself and
 * its asset cache as runtime services while it lives. Drivers may add or remove drivers during the
 * loop: additions wait in joining_, removals blank their entry, and both are settled afterwards,
 * so the vector being iterated never changes size.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"

namespace dusk {

AnimationSystem::AnimationSystem(Runtime& runtime, const std::filesystem::path& contentRoot)
    : runtime_(runtime), assets_(runtime.registry(), contentRoot) {
    runtime_.setService(this);
    runtime_.setService(&assets_);
    runtime_.addSystem(this);
}

AnimationSystem::~AnimationSystem() {
    runtime_.removeSystem(this);
    runtime_.setService<AnimationSystem>(nullptr);
    runtime_.setService<AnimAssets>(nullptr);
}

void AnimationSystem::add(PoseDriver& driver, PoseDriver::Stage stage) {
    if (running_) {
        joining_.push_back({&driver, stage});
        return;
    }
    insert({&driver, stage});
}

void AnimationSystem::insert(const Entry& entry) {
    // upper_bound places the entry after those of its own stage, so drivers within a stage run in
    // the order they were inserted.
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.stage,
                                     [](PoseDriver::Stage s, const Entry& e) { return s < e.stage; });
    entries_.insert(at, entry);
}

void AnimationSystem::remove(PoseDriver& driver) {
    std::erase_if(joining_, [&](const Entry& e) { return e.driver == &driver; });
    for (Entry& e : entries_) {
        if (e.driver != &driver) continue;
        // The slot stays until the end of the next animate, even when nothing is running now.
        e.driver = nullptr;
        holes_ = true;
    }
}

void AnimationSystem::animate() {
    const float dt = runtime_.time().deltaTime();
    running_ = true;
    for (const Entry& e : entries_)
        if (e.driver != nullptr) e.driver->advancePose(dt);
    running_ = false;
    if (holes_) {
        std::erase_if(entries_, [](const Entry& e) { return e.driver == nullptr; });
        holes_ = false;
    }
    for (const Entry& e : joining_) insert(e);
    joining_.clear();
}

} // namespace dusk
