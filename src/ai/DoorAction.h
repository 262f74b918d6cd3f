#pragma once

#include <cstdint>
#include <string_view>

#include "ai/AiAction.h"
#include "ai/AiKindTable.h"

// Opens a door in the creature's way: a short level ray from the eyes
// toward the next corner of its path, testing the layers of `myLayerMask`.
class DoorAction : public AiAction {
public:
    static constexpr std::string_view kKindName = "DoorAction";
    static void describe(AiKindBuilder<DoorAction, AiAction>& k) { k.field("myLayerMask", &DoorAction::myLayerMask); }
    void Act(StateController& controller) override;
    // A door closer than the reach starts the opening.
    static void CheckPuerta(StateController& controller, std::uint32_t testedLayers);

    int myLayerMask = 0;
};
