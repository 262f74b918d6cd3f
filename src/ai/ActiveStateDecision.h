#pragma once

#include <string_view>

#include "ai/AiKindTable.h"
#include "ai/Decision.h"

// Always true: a transition that is taken every frame.
class ActiveStateDecision : public Decision {
public:
    static constexpr std::string_view kKindName = "ActiveStateDecision";
    static void describe(AiKindBuilder<ActiveStateDecision, Decision>&) {}
    bool Decide(StateController&) override { return true; }
};
