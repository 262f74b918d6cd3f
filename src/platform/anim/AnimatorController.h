#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/ClipSet.h"
#include "platform/scene/EventArg.h"

namespace dusk {

enum class AnimParamType { Trigger, Bool, Int, Float };
// "trigger", "bool", "int" or "float", as controller files write them.
const char* animParamTypeName(AnimParamType type);
enum class AnimConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimParameter {
    std::string name;
    AnimParamType type = AnimParamType::Trigger;
    float defaultValue = 0.0f;  // bools and triggers as 0 or 1, ints exactly
};

struct AnimCondition {
    int parameter = 0;
    AnimConditionMode mode = AnimConditionMode::If;
    float threshold = 0.0f;
};

// A state (a leaf) or a sub-state machine (entered through its entry).
struct AnimTarget {
    bool machine = false;
    int index = 0;
};

struct AnimTransition {
    AnimTarget to;
    std::vector<AnimCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.0f;   // normalized time of the source state
    float duration = 0.0f;   // cross-fade, seconds
    bool toSelf = false;     // any-state transitions: may restart the current state
};

// A named operation called on the animated object's components.
struct AnimCall {
    std::string operation;
    EventArg argument;
};

struct AnimState {
    std::string path;  // "Poses/Sit"
    std::string name;  // "Sit"
    int machine = 0;
    const AnimationClip* clip = nullptr;  // none: holds the rest pose for 1 s
    float speed = 1.0f;
    int speedParameter = -1;  // a float parameter multiplying speed
    std::vector<AnimTransition> transitions;

    float length() const { return clip != nullptr ? clip->length : 1.0f; }
    bool loops() const { return clip != nullptr && clip->loop; }
};

struct AnimMachine {
    std::string path;  // "" for the top machine
    std::string name;
    int parent = -1;
    std::vector<int> states;
    std::vector<int> machines;
    AnimTarget defaultTarget;
    std::vector<AnimTransition> entry;  // checked in order on entering; else the default
    std::vector<AnimCall> onEnter;      // called before the entry is chosen
};

// An animation state machine loaded from content: parameters, states with
// clips, sub-state machines, transitions and any-state transitions. Shared
// by every animator that uses the file; never changed after loading.
class AnimatorController {
public:
    std::string file;
    std::shared_ptr<const ClipSet> clips;
    std::vector<AnimParameter> parameters;
    std::vector<AnimState> states;
    std::vector<AnimMachine> machines;  // [0] is the top machine
    std::vector<AnimTransition> anyState;

    int findParameter(std::string_view name) const;
    // A state or machine by full path ("Poses/Sit") or by a name that only
    // one of them carries ("Sit"). Returns false when there is none.
    bool findTarget(std::string_view name, AnimTarget& out) const;
    // A target path below `machine`, each step naming a child.
    bool findBelow(int machine, std::string_view path, AnimTarget& out) const;
    bool isInside(int state, int machine) const;
};

} // namespace dusk
