#pragma once

#include <string>
#include <string_view>

#include "ai/AiKindTable.h"
#include "ai/Decision.h"

// Sight while chasing: once the player is seen it stays true until the
// creature reaches its destination without seeing them again.
class LookChase : public Decision {
public:
    static constexpr std::string_view kKindName = "LookChase";
    static constexpr float kNearDestination = 0.8f;

    static void describe(AiKindBuilder<LookChase, Decision>& k);

    bool Decide(StateController& controller) override;
    bool IsInFOV(StateController& controller);
    bool RaycastToTarget(StateController& controller);

    bool isInFov = false;
    bool playerSee = false;
    bool canSee = false;
    int myLayerMask = 0;
    std::string namehit;
};
