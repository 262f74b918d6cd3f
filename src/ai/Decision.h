#pragma once

#include <string>

class StateController;

// A yes/no question a state's transition asks every frame. Decisions are
// shared assets: the fields a kind keeps change for the whole game.
class Decision {
public:
    virtual ~Decision() = default;
    virtual bool Decide(StateController& controller) = 0;

    std::string name;  // the asset's name in the graph file
};
