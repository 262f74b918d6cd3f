#pragma once

#include <string_view>

#include "ai/AiKindTable.h"
#include "ai/Decision.h"

// Stands and turns on the spot, lookRange degrees a second, until the
// search time of the difficulty is up.
class ScanDecision : public Decision {
public:
    static constexpr std::string_view kKindName = "ScanDecision";
    static void describe(AiKindBuilder<ScanDecision, Decision>&) {}
    bool Decide(StateController& controller) override { return Scan(controller); }
    bool Scan(StateController& controller);
};
