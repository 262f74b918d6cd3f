/*
 * Keeps one float per controller parameter in the controller's order, so one index reaches both
 * the value and its declaration. Testing conditions changes nothing; clearing triggers is a
 * separate call. The controller is held by reference and must outlive this object.
 */
#include "platform/anim/AnimParameters.h"

namespace dusk {

AnimParameters::AnimParameters(const AnimatorController& controller) : controller_(controller) {
    values_.reserve(controller.parameters.size());
    for (const AnimParameter& p : controller.parameters) values_.push_back(p.defaultValue);
}

// An empty condition list holds; otherwise the first failing condition decides.
bool AnimParameters::holds(const std::vector<AnimCondition>& conditions) const {
    for (const AnimCondition& c : conditions) {
        const float v = value(c.parameter);
        bool ok = false;
        switch (c.mode) {
        case AnimConditionMode::If: ok = v != 0.0f; break;
        case AnimConditionMode::IfNot: ok = v == 0.0f; break;
        case AnimConditionMode::Greater: ok = v > c.threshold; break;
        case AnimConditionMode::Less: ok = v < c.threshold; break;
        // Exact comparison suits whole numbers up to 16777216; above that a float skips some
        // integers.
        case AnimConditionMode::Equals: ok = v == c.threshold; break;
        case AnimConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void AnimParameters::consumeTriggers(const std::vector<AnimCondition>& conditions) {
    for (const AnimCondition& c : conditions)
        if (controller_.parameters[static_cast<size_t>(c.parameter)].type == AnimParamType::Trigger) set(c.parameter, 0.0f);
}

} // namespace dusk
