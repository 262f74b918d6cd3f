#pragma once

#include <string>
#include <variant>

namespace dusk {

// The optional argument a scene event passes to a bound operation.
using EventArg = std::variant<std::monostate, bool, int, float, std::string>;

enum class ArgKind { None, Bool, Int, Float, String };

const char* argKindName(ArgKind kind);

} // namespace dusk
