#pragma once

#include "ai/AiAction.h"
#include "ai/AiKindTable.h"
#include "ai/Decision.h"

// The decision and action kinds that graph files may name. Each module
// that brings kinds registers them here explicitly.
class AiKindRegistry {
public:
    template <class T>
    void addDecision() { decisions_.add<T>(); }
    template <class T>
    void addAction() { actions_.add<T>(); }

    const AiKindTable<Decision>& decisions() const { return decisions_; }
    const AiKindTable<AiAction>& actions() const { return actions_; }

private:
    AiKindTable<Decision> decisions_;
    AiKindTable<AiAction> actions_;
};
