#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/scene/FieldCodec.h"

namespace veldrift {

// How an activatable fires its activation event: the first use only, every
// use, or alternately on and off.
enum eEventFireType : std::int32_t { ONCE = 0, EVERYTIME = 1, TOGGLE = 2 };

// Whether a pickup's pickup and put-back events fire on the first time only.
enum eRepeatMode : std::int32_t { ONETIME = 0, REPEAT = 1 };

} // namespace veldrift

template <>
struct dusk::EnumTraits<veldrift::eEventFireType> {
    static constexpr std::array<std::string_view, 3> names{"ONCE", "EVERYTIME", "TOGGLE"};
};
template <>
struct dusk::EnumTraits<veldrift::eRepeatMode> {
    static constexpr std::array<std::string_view, 2> names{"ONETIME", "REPEAT"};
};
