/*
 * Keeps one box cut in the navigation world in line with a scene object. Calls to sync drive it
 * through two states: settled, where the current box is compared with the one last carved, and
 * moving, where the old cut is gone and still time is added up until a new one is made. carve and
 * detach are the two places that change world_ and id_, so the pair stays matched.
 */
#include "platform/nav/NavMeshObstacle.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/Runtime.h"

namespace dusk {

namespace {
constexpr float kTurnThresholdDegrees = 1.0f;

// Measures the short way round: 179 and -179 differ by 358, which becomes 2.
float yawDifference(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}
} // namespace

void NavMeshObstacle::describe(TypeBuilder<NavMeshObstacle>& t) {
    t.field("center", &NavMeshObstacle::center)
        .field("size", &NavMeshObstacle::size)
        .field("carving", &NavMeshObstacle::carving_)
        .field("moveThreshold", &NavMeshObstacle::moveThreshold)
        .field("carveOnlyStationary", &NavMeshObstacle::carveOnlyStationary)
        .field("carvingTimeToStationary", &NavMeshObstacle::carvingTimeToStationary)
        .operation("setCarving", &NavMeshObstacle::setCarving);
}

void NavMeshObstacle::awake() {
    if (NavSystem* system = runtime().service<NavSystem>())
        system->add(*this);
    else
        Log::warning("NavMeshObstacle on " + transform().path() + ": no navigation system is running");
}

void NavMeshObstacle::onDestroy() {
    if (system_) system_->remove(*this);
}

NavBoxObstacle NavMeshObstacle::worldBox() const {
    const Transform& t = transform();
    const glm::vec3 forward = t.rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    NavBoxObstacle box;
    box.center = t.transformPoint(center);
    // The absolute value keeps the extents positive under a mirroring scale or a negative size.
    box.halfExtents = 0.5f * glm::abs(size * t.lossyScale());
    box.yawDegrees = glm::degrees(std::atan2(forward.x, forward.z));
    return box;
}

bool NavMeshObstacle::movedFrom(const NavBoxObstacle& box, const NavBoxObstacle& from) const {
    // Extents are compared exactly, so any change of size or scale counts as a move, whatever
    // moveThreshold is.
    return glm::distance(box.center, from.center) > moveThreshold ||
           yawDifference(box.yawDegrees, from.yawDegrees) > kTurnThresholdDegrees || box.halfExtents != from.halfExtents;
}

void NavMeshObstacle::sync(NavWorld& world, float dt) {
    // setCarving only flips a flag; the cut is removed here, on the next sync. With world_
    // cleared, switching back on carves at once, without the waiting time.
    if (!carving_ || !isActiveAndEnabled()) {
        detach();
        moving_ = false;
        return;
    }
    const NavBoxObstacle box = worldBox();
    if (!moving_) {
        if (world_ == &world && !movedFrom(box, carved_)) return;
        if (world_ != &world || !carveOnlyStationary) {
            carve(world, box);
            return;
        }
        detach();
        moving_ = true;
        lastSeen_ = box;
        stillFor_ = 0.0f;
        return;
    }
    // Stillness is judged frame to frame, so any motion restarts the wait.
    if (box.center != lastSeen_.center || box.yawDegrees != lastSeen_.yawDegrees) {
        lastSeen_ = box;
        stillFor_ = 0.0f;
        return;
    }
    stillFor_ += dt;
    // With a wait of 0.5 and frames of 0.2 seconds, the sum runs 0.2, 0.4, 0.6, so the third still
    // frame carves.
    if (stillFor_ >= carvingTimeToStationary) {
        moving_ = false;
        carve(world, box);
    }
}

void NavMeshObstacle::carve(NavWorld& world, const NavBoxObstacle& box) {
    detach();
    // A refused cut (the world is full) is not tried again until the box moves.
    id_ = world.addObstacle(box);
    world_ = &world;
    carved_ = box;
}

void NavMeshObstacle::detach() {
    // world_ marks that a cut was asked for, so repeated calls do nothing.
    if (!world_) return;
    world_->removeObstacle(id_);
    world_ = nullptr;
    id_ = kNoNavObstacle;
}

} // namespace dusk
