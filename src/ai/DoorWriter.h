#pragma once

#include <string_view>

#include "ai/DoorAction.h"

// The door check against every layer.
class DoorWriter : public AiAction {
public:
    static constexpr std::string_view kKindName = "DoorWriter";
    static void describe(AiKindBuilder<DoorWriter, AiAction>&) {}
    void Act(StateController& controller) override;
};
