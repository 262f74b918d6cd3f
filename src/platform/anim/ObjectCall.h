#pragma once

#include <string_view>

#include "platform/scene/EventArg.h"

namespace dusk {

class Runtime;
class SceneObject;

// Calls a registered operation on every enabled component of `object` that
// has it (with an argument of the right kind; a whole number also passes as a float). Returns how many took it; the
// caller warns when none did, naming what it was playing.
int callOnObject(Runtime& runtime, SceneObject& object, std::string_view operation, const EventArg& argument);

} // namespace dusk
