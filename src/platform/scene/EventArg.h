#pragma once

#include <string>
#include <variant>

#include <glm/vec3.hpp>

#include "platform/scene/Ref.h"

namespace dusk {

class SceneObject;
class Transform;

// The optional argument a scene event passes to a bound operation: a bool,
// a whole number, a number, a text, a vector or an object of the scene.
using EventArg = std::variant<std::monostate, bool, int, float, std::string, glm::vec3, Ref<SceneObject>>;

// In the order of EventArg's alternatives.
enum class ArgKind { None, Bool, Int, Float, String, Vector, Object };

const char* argKindName(ArgKind kind);

// The object an Object argument names, or null (none, or destroyed since).
SceneObject* argObject(const EventArg& arg);
Transform* argTransform(const EventArg& arg);

} // namespace dusk
