#pragma once

#include <string_view>

#include "ai/AiKindTable.h"
#include "ai/Decision.h"

// Sight while patrolling: a short ray all round (close contact), then a
// ray of the controller's lookRange inside the view cone. Seeing the player
// starts the chase toward their feet.
class LookDecision : public Decision {
public:
    static constexpr std::string_view kKindName = "LookDecision";
    // Close contact reaches this far in any direction.
    static constexpr float kContactRange = 3.0f;
    // A player further above or below than this is on another floor.
    static constexpr float kFloorHeight = 2.0f;
    static constexpr float kNearPointSearch = 20.0f;

    static void describe(AiKindBuilder<LookDecision, Decision>& k);

    bool Decide(StateController& controller) override;
    bool CanSeeTarget(StateController& controller);
    void PasaPosicion(StateController& controller);
    void TakeNearPoint(StateController& controller);

    float fieldOfViewRange = 0.0f;
    int layerPlayer = 10;
    int myLayerMask = 0;
};
