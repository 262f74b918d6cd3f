#pragma once

#include <string_view>

#include "ai/AiKindTable.h"
#include "ai/AiAction.h"

// The start of an attack: the creature stops where it stands.
class AttackAction : public AiAction {
public:
    static constexpr std::string_view kKindName = "AttackAction";
    static void describe(AiKindBuilder<AttackAction, AiAction>&) {}
    void Act(StateController& controller) override { Attack(controller); }
    void Attack(StateController& controller);
};
