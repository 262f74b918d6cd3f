#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "ai/Transition.h"

class AiAction;
class StateController;

// A node of the creature's state graph: actions run in order every frame,
// then every transition is evaluated in order.
class State {
public:
    void UpdateState(StateController& controller);
    void DoActions(StateController& controller);
    // No early exit: every decision is asked, and each one sees the
    // controller as the transitions before it left it. The last transition
    // that picks a real state (not the remain sentinel) therefore wins.
    void CheckTransitions(StateController& controller);

    std::string name;
    std::vector<AiAction*> actions;
    std::vector<Transition> transitions;
    glm::vec4 sceneGizmoColor{0.5f, 0.5f, 0.5f, 1.0f};
};
