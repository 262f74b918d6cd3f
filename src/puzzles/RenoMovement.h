#pragma once

#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk {
class NavMeshAgent;
class Transform;
}

// The side creature's wandering: a loop over its waypoints on the floor's
// navigation mesh, the next one taken when it is within 0.75 of the current.
class RenoMovement : public dusk::Component {
    DUSK_COMPONENT(RenoMovement)
public:
    static constexpr float kArrival = 0.75f;

    static void describe(dusk::TypeBuilder<RenoMovement>& t);

    void awake() override;
    void lateUpdate() override;

    void MuertoEstoy();

    int nextPoint() const { return destPoint; }

    std::vector<dusk::Ref<dusk::Transform>> points;

private:
    void GotoNextPoint();
    void checkArrival();

    dusk::NavMeshAgent* agent = nullptr;
    int destPoint = 0;
    bool inMision = false;
};
