#pragma once

#include <string_view>

#include "ai/AiKindTable.h"
#include "ai/AiAction.h"

// Walks to the current patrol point; a path that cannot reach it picks a
// random other point. On arrival: the standing pose, the patrol sound and
// the point's wait time.
class PatrolAction : public AiAction {
public:
    static constexpr std::string_view kKindName = "PatrolAction";
    static void describe(AiKindBuilder<PatrolAction, AiAction>& k) { k.field("destPoint", &PatrolAction::destPoint); }

    void Act(StateController& controller) override;
    void Patrol(StateController& controller);

    int destPoint = 0;
};
