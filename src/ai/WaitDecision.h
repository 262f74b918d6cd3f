#pragma once

#include <string_view>

#include "ai/AiKindTable.h"
#include "ai/Decision.h"

// Stands still until the pose time of the last waypoint is up.
class WaitDecision : public Decision {
public:
    static constexpr std::string_view kKindName = "WaitDecision";
    static void describe(AiKindBuilder<WaitDecision, Decision>&) {}
    bool Decide(StateController& controller) override { return Waiting(controller); }
    bool Waiting(StateController& controller);
};
