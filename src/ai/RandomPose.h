#pragma once

#include <string>
#include <vector>

#include "platform/scene/ComponentRegistry.h"

// Beside an Animator: when its controller enters a sub-state machine whose
// enter callback calls PickPose, an integer parameter takes one of the
// listed values at random (0 when the list is empty), for the machine's
// entry to choose an idle by.
class RandomPose : public dusk::Component {
    DUSK_COMPONENT(RandomPose)
public:
    static void describe(dusk::TypeBuilder<RandomPose>& t);

    void PickPose();

    std::string m_parameterName = "idleAnimID";
    std::vector<int> m_stateIDArray{0, 1, 2, 3};
};
