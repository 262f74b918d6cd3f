#pragma once

#include <string>

class StateController;

// What the creature does every frame while a state holds it. Actions are
// shared assets: the fields a kind keeps change for the whole game.
class AiAction {
public:
    virtual ~AiAction() = default;
    virtual void Act(StateController& controller) = 0;

    std::string name;  // the asset's name in the graph file
};
