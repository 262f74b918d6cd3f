#pragma once

#include <string_view>

#include "platform/scene/EventArg.h"

namespace dusk {

class Component;
class Runtime;
class SceneObject;

// Calls a registered operation by name on a component, or on the first live
// component of a type. This is how code reaches a class it does not link
// against (a later module's manager) without a compile-time dependency.
// Returns false, doing nothing, when the component or operation is missing
// or the argument is of the wrong kind.
bool callOperation(Runtime& runtime, Component& target, std::string_view operation, const EventArg& arg = {});
bool callOperation(Runtime& runtime, std::string_view typeName, std::string_view operation, const EventArg& arg = {});
// Calls the operation on every enabled component of `object` that has it (a
// whole number also reaches a float operation); how many took it. Clip
// events and visibility notices reach their objects this way.
int callOnObject(Runtime& runtime, SceneObject& object, std::string_view operation, const EventArg& argument);

// Reads a registered flag of the first live component of a type; `absent`
// when there is no such component or flag.
bool readFlag(Runtime& runtime, std::string_view typeName, std::string_view flag, bool absent);
// Sets that flag; false, doing nothing, when there is no such component or flag.
bool writeFlag(Runtime& runtime, std::string_view typeName, std::string_view flag, bool value);
bool writeFlag(Runtime& runtime, Component& target, std::string_view flag, bool value);

} // namespace dusk
