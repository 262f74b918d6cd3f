#pragma once

#include <string_view>

#include "ai/AiKindTable.h"
#include "ai/AiAction.h"

// Tracks the player with one sight ray: seen, the chase target follows
// their feet; blocked, the player may hide.
class PointAction : public AiAction {
public:
    static constexpr std::string_view kKindName = "PointAction";
    static void describe(AiKindBuilder<PointAction, AiAction>& k) { k.field("myLayerMask", &PointAction::myLayerMask); }
    void Act(StateController& controller) override { TargetPoint(controller); }
    void TargetPoint(StateController& controller);

    int myLayerMask = 0;
};
