#pragma once

#include <string>
#include <vector>

#include "ai/AiAction.h"
#include "ai/AiKindRegistry.h"
#include "ai/Decision.h"
#include "ai/State.h"
#include "ai/StateController.h"

// Small decision and action kinds for tests. Each writes "<asset name>" into
// a shared journal when it runs, so tests can read the order of calls.
namespace aitest {

inline std::vector<std::string>* journal = nullptr;

inline void note(const std::string& what) {
    if (journal != nullptr) journal->push_back(what);
}

// Answers `answer`, or, when `whileIn` is set, whether the current state is
// the one named there.
struct FixedDecision : Decision {
    static constexpr std::string_view kKindName = "FixedDecision";
    static void describe(AiKindBuilder<FixedDecision, Decision>& k) {
        k.field("answer", &FixedDecision::answer).field("whileIn", &FixedDecision::whileIn);
    }
    bool Decide(StateController& controller) override {
        ++asked;
        note(name);
        if (!whileIn.empty()) return controller.currentState != nullptr && controller.currentState->name == whileIn;
        return answer;
    }
    bool answer = false;
    std::string whileIn;
    int asked = 0;
};

// Counts its runs; true once the state's clock reaches `after` seconds.
struct TimedDecision : Decision {
    static constexpr std::string_view kKindName = "TimedDecision";
    static void describe(AiKindBuilder<TimedDecision, Decision>& k) { k.field("after", &TimedDecision::after); }
    bool Decide(StateController& controller) override {
        note(name);
        return controller.CheckIfCountDownElapsed(after);
    }
    float after = 1.0f;
};

struct CountingAction : AiAction {
    static constexpr std::string_view kKindName = "CountingAction";
    static void describe(AiKindBuilder<CountingAction, AiAction>& k) { k.field("step", &CountingAction::step); }
    void Act(StateController&) override {
        acted += step;
        note(name);
    }
    int step = 1;
    int acted = 0;
};

inline void registerTestKinds(AiKindRegistry& kinds) {
    kinds.addDecision<FixedDecision>();
    kinds.addDecision<TimedDecision>();
    kinds.addAction<CountingAction>();
}

} // namespace aitest
