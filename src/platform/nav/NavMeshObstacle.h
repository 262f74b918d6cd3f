#pragma once

#include <glm/glm.hpp>

#include "platform/nav/NavTypes.h"
#include "platform/scene/ComponentRegistry.h"

namespace dusk {

class NavSystem;
class NavWorld;

// A box (center and size in the object's own space) that, while the
// component is enabled and carving, cuts its footprint out of both networks
// so paths go round it. The cut follows the object: once it has moved more
// than moveThreshold, or turned more than a degree, it is cut again where it
// now stands. Only the object's turn about the vertical counts; a tilted
// box carves as if upright.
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

private:
    friend class NavSystem;
    // Brings the cut up to date with the component and its object.
    void sync(NavWorld& world);
    void detach();

    bool carving_ = false;
    NavSystem* system_ = nullptr;
    NavWorld* world_ = nullptr;
    NavObstacleId id_ = kNoNavObstacle;
    NavBoxObstacle carved_;
};

} // namespace dusk
