#pragma once

#include <string_view>

#include "platform/scene/EventArg.h"

namespace dusk {

class Component;
class Runtime;
class SceneObject;

// Calls a registered operation by name on a component: what scene data
// binds (timeline signals, clip events, notices) reaches its target this
// way. Returns false, doing nothing, when the operation is missing or the
// argument is of the wrong kind.
bool callOperation(Runtime& runtime, Component& target, std::string_view operation, const EventArg& arg = {});
// Calls the operation on every enabled component of `object` that has it (a
// whole number also reaches a float operation); how many took it. Clip
// events and visibility notices reach their objects this way.
int callOnObject(Runtime& runtime, SceneObject& object, std::string_view operation, const EventArg& argument);

} // namespace dusk
