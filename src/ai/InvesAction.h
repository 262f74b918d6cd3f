#pragma once

#include <string_view>

#include "ai/AiKindTable.h"
#include "ai/AiAction.h"

// Walks to a noise; back to patrol on arrival, or at once when no full
// path leads there.
class InvesAction : public AiAction {
public:
    static constexpr std::string_view kKindName = "InvesAction";
    static constexpr float kArrivalDistance = 0.8f;
    static void describe(AiKindBuilder<InvesAction, AiAction>&) {}
    void Act(StateController& controller) override { Investiga(controller); }
    void Investiga(StateController& controller);
};
