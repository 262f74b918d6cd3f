/*
 * Answers name and containment queries on a tree of machines and states stored in two flat vectors
 * and linked by index. Paths are walked down from machine 0, so that machine must exist;
 * containment is checked by climbing parent links until a negative index.
 */
#include "platform/anim/AnimatorController.h"

namespace dusk {

const char* animParamTypeName(AnimParamType type) {
    switch (type) {
    case AnimParamType::Trigger: return "trigger";
    case AnimParamType::Bool: return "bool";
    case AnimParamType::Int: return "int";
    case AnimParamType::Float: return "float";
    }
    return "?";
}

int AnimatorController::findParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// A full path wins over a bare name. A bare name must be unique across states and machines
// together: one of each makes found 2 and the call fails, though out has already been written.
bool AnimatorController::findTarget(std::string_view name, AnimTarget& out) const {
    if (findBelow(0, name, out)) return true;
    int found = 0;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            out = {false, static_cast<int>(i)};
            ++found;
        }
    }
    // Starts at 1, so the root cannot be reached by its name.
    for (size_t i = 1; i < machines.size(); ++i) {
        if (machines[i].name == name) {
            out = {true, static_cast<int>(i)};
            ++found;
        }
    }
    return found == 1;
}

// For "Move/Run", the first step descends into machine Move; the second looks for a machine Run
// there, then for a state. A machine therefore hides a sibling state of the same name.
bool AnimatorController::findBelow(int machine, std::string_view path, AnimTarget& out) const {
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        const bool last = slash == std::string_view::npos;
        path = last ? std::string_view() : path.substr(slash + 1);
        bool stepped = false;
        for (int m : machines[static_cast<size_t>(machine)].machines) {
            if (machines[static_cast<size_t>(m)].name != step) continue;
            machine = m;
            stepped = true;
            if (last) {
                out = {true, m};
                return true;
            }
        }
        if (stepped) continue;
        // Only machines have children, so a step in mid-path cannot be a state.
        if (!last) return false;
        for (int s : machines[static_cast<size_t>(machine)].states) {
            if (states[static_cast<size_t>(s)].name == step) {
                out = {false, s};
                return true;
            }
        }
        return false;
    }
    // Reached for an empty path or one ending in a slash.
    return false;
}

bool AnimatorController::isInside(int state, int machine) const {
    for (int m = states[static_cast<size_t>(state)].machine; m >= 0; m = machines[static_cast<size_t>(m)].parent)
        if (m == machine) return true;
    return false;
}

} // namespace dusk
