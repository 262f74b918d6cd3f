#pragma once

#include <string_view>

#include "ai/AiKindTable.h"
#include "ai/AiAction.h"

// Holds a pose: the state's animation plays and nothing else happens.
class PoseAction : public AiAction {
public:
    static constexpr std::string_view kKindName = "PoseAction";
    static void describe(AiKindBuilder<PoseAction, AiAction>&) {}
    void Act(StateController&) override {}
};
