#pragma once

#include <glm/glm.hpp>

#include "platform/nav/NavTypes.h"
#include "platform/scene/ComponentRegistry.h"

namespace dusk {

class NavSystem;
class NavWorld;

// A box (center and size in the object's own space) that, while the
// component is enabled and carving, cuts its footprint out of both networks
// so paths go round it; the cut is made as soon as carving starts. It
// follows the object: once the object has moved more than moveThreshold, or
// turned more than a degree, the cut is made again where it stands, at once,
// or with carveOnlyStationary only after it has stood still for
// carvingTimeToStationary seconds (until then it cuts nothing), so a
// swinging door does not rebuild tiles every frame. Only the object's turn
// about the vertical counts; a tilted box carves as if upright.
class NavMeshObstacle : public Component {
    DUSK_COMPONENT(NavMeshObstacle)
public:
    static void describe(TypeBuilder<NavMeshObstacle>& t);

    void awake() override;
    void onDestroy() override;

    bool carving() const { return carving_; }
    void setCarving(bool on) { carving_ = on; }
    bool isCarved() const { return id_ != kNoNavObstacle; }
    // The box as it carves now, in world space.
    NavBoxObstacle worldBox() const;

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    float moveThreshold = 0.1f;
    bool carveOnlyStationary = true;
    float carvingTimeToStationary = 0.5f;

private:
    friend class NavSystem;
    // Brings the cut up to date with the component and its object, dt
    // seconds after the last time.
    void sync(NavWorld& world, float dt);
    void carve(NavWorld& world, const NavBoxObstacle& box);
    void detach();
    bool movedFrom(const NavBoxObstacle& box, const NavBoxObstacle& from) const;

    bool carving_ = false;
    NavSystem* system_ = nullptr;
    NavWorld* world_ = nullptr;
    NavObstacleId id_ = kNoNavObstacle;
    NavBoxObstacle carved_;
    bool moving_ = false;    // waiting to stand still before cutting again
    NavBoxObstacle lastSeen_;
    float stillFor_ = 0.0f;
};

} // namespace dusk
