#pragma once

#include "interaction/BaseInteraccion.h"

#include <string>

namespace veldrift {

// The enumeration name of an interaction type, or its number when it names none.
inline std::string interactionTypeName(BaseInteraccion::eInteractionType type) {
    const auto& names = dusk::EnumTraits<BaseInteraccion::eInteractionType>::names;
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? std::string(names[index]) : std::to_string(type);
}

} // namespace veldrift
