#pragma once

class Decision;
class State;

// One edge of the state graph: the decision picks trueState or falseState.
struct Transition {
    Decision* decision = nullptr;
    State* trueState = nullptr;
    State* falseState = nullptr;
};
