/*
 * Extends a place by returning a longer copy, so one parent can serve many children.
 */
#include "ai/AiFilePlace.h"

#include "platform/base/LoadError.h"

AiFilePlace AiFilePlace::key(std::string_view name) const {
    // No dot at the top: "states", then "states.Patrol".
    return AiFilePlace(file_, path_.empty() ? std::string(name) : path_ + "." + std::string(name));
}

AiFilePlace AiFilePlace::index(std::size_t i) const {
    return AiFilePlace(file_, path_ + "[" + std::to_string(i) + "]");
}

void AiFilePlace::fail(std::string_view what) const {
    throw dusk::LoadError(file_ + ": " + (path_.empty() ? std::string("(top)") : path_) + ": " + std::string(what));
}
