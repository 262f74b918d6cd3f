#pragma once

#include <string_view>

#include "ai/AiKindTable.h"
#include "ai/AiAction.h"

// A plain random patrol: to the current point, and on arrival a random
// other one; no music and no arrival pose.
class PatrolWriter : public AiAction {
public:
    static constexpr std::string_view kKindName = "PatrolWriter";
    static void describe(AiKindBuilder<PatrolWriter, AiAction>& k) { k.field("destPoint", &PatrolWriter::destPoint); }

    void Act(StateController& controller) override { Patrol(controller); }
    void Patrol(StateController& controller);

    int destPoint = 0;
};
