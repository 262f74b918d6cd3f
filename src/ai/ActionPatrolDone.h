#pragma once

#include <string>
#include <string_view>

#include "ai/AiKindTable.h"
#include "ai/Decision.h"

// Arrival at a patrol point: plays the point's pose, sets the wait, and
// picks the point after it (in order, or a random other one).
class ActionPatrolDone : public Decision {
public:
    static constexpr std::string_view kKindName = "ActionPatrolDone";

    static void describe(AiKindBuilder<ActionPatrolDone, Decision>& k);

    bool Decide(StateController& controller) override;

    std::string nextAnima;
    bool randomPatrol = true;
    int destPoint = 0;

private:
    void playArrivalPose(StateController& controller);
};
