/*
 * Runs one frame of a state, actions first, so that the transitions judge the controller as the
 * actions left it.
 */
#include "ai/State.h"

#include "ai/AiAction.h"
#include "ai/Decision.h"
#include "ai/StateController.h"

void State::UpdateState(StateController& controller) {
    DoActions(controller);
    CheckTransitions(controller);
}

void State::DoActions(StateController& controller) {
    for (AiAction* action : actions) action->Act(controller);
}

void State::CheckTransitions(StateController& controller) {
    for (const Transition& transition : transitions) {
        const bool decisionSucceeded = transition.decision->Decide(controller);
        // The loop finishes this state's own list even after the controller has moved to another
        // state.
        controller.TransitionToState(decisionSucceeded ? transition.trueState : transition.falseState);
    }
}
