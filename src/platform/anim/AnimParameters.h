#pragma once

#include <vector>

#include "platform/anim/AnimatorController.h"

namespace dusk {

// The live values of a controller's parameters for one animator. A trigger
// stays set until a transition that tests it is taken or it is reset.
class AnimParameters {
public:
    explicit AnimParameters(const AnimatorController& controller);

    float value(int index) const { return values_[static_cast<size_t>(index)]; }
    void set(int index, float value) { values_[static_cast<size_t>(index)] = value; }

    bool holds(const std::vector<AnimCondition>& conditions) const;
    void consumeTriggers(const std::vector<AnimCondition>& conditions);

private:
    const AnimatorController& controller_;
    std::vector<float> values_;
};

} // namespace dusk
