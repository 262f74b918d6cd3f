#pragma once

#include <string>

#include "platform/scene/FieldCodec.h"

namespace veldrift {

// The name a value is written with in scene files and log lines; a value
// outside the enumeration shows as its number.
template <class E>
    requires dusk::NamedEnum<E>
std::string enumName(E value) {
    const auto& names = dusk::EnumTraits<E>::names;
    const auto index = static_cast<long long>(value);
    if (index >= 0 && index < static_cast<long long>(names.size())) return std::string(names[static_cast<size_t>(index)]);
    return std::to_string(index);
}

} // namespace veldrift
