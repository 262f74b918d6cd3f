#pragma once

#include <cstdint>

#include "platform/nav/NavTypes.h"

// Polygon flags and areas of the navigation mesh. The first three flags are
// the NavAreaMask bits, so an area mask is also a flag filter.
namespace dusk::navpoly {

inline constexpr std::uint16_t kFloor = kNavAreaFloor;
inline constexpr std::uint16_t kCeiling = kNavAreaCeiling;
inline constexpr std::uint16_t kLink = kNavAreaLink;
inline constexpr std::uint16_t kDisabled = 0x08;  // a switched-off link: never passes a filter

inline constexpr unsigned char kAreaFloor = 1;
inline constexpr unsigned char kAreaCeiling = 2;
inline constexpr unsigned char kAreaLink = 3;

inline std::uint16_t linkFlags(bool enabled) { return enabled ? kLink : kDisabled; }

} // namespace dusk::navpoly
