#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavWorld.h"

namespace dusk::navtest {

// A 12 x 12 floor split by a wall along x = 0 from z = -5 to z = 3; the
// way from one half to the other runs round the wall's end at z = 3.
NavGeometry roomWithWall();

// A closed 10 x 10 room, floor at y = 0, ceiling underside at y = 2.5.
NavGeometry roomWithCeiling();
inline constexpr float kCeilingY = 2.5f;

// Two rooms (x < -2 and x > 2) joined by a corridor 1.6 wide along x at z = 0.
NavGeometry twoRoomsWithCorridor();

std::unique_ptr<NavWorld> bakeOrFail(const NavGeometry& geometry);

// A fresh, empty folder under the test build's temporary folder.
std::filesystem::path freshFolder(const std::string& name);

} // namespace dusk::navtest
