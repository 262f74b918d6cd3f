#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "ai/AiKindTable.h"
#include "ai/AiAction.h"

// Runs after the player's feet (their head-top from the ceiling), starts
// the kill when both shoulders reach them, and goes back to patrol where
// it last knew them to be.
class ChaseAction : public AiAction {
public:
    static constexpr std::string_view kKindName = "ChaseAction";
    static constexpr float kReachRay = 2.0f;
    static constexpr float kLastSeenArrival = 0.45f;
    static constexpr float kNearEnd = 1.2f;
    static constexpr float kRecalculateBeyond = 2.0f;

    static void describe(AiKindBuilder<ChaseAction, AiAction>& k);

    void Act(StateController& controller) override;
    void Chase(StateController& controller);
    bool CanTotalSee(StateController& controller);

    float distancia = 0.0f;
    glm::vec3 target{0.0f};
    int IgnoreMe = 0;
    int layerPlayer = 10;
    float fieldOfViewRange = 90.0f;
    int myLayerMask = 0;
    bool lado1 = false;
    bool lado2 = false;

private:
    void reachRay(StateController& controller, const glm::vec3& shoulder, const glm::vec3& to, bool& side) const;
};
