/*
 * Builds small box scenes with the floor top at y = 0, bakes them into worlds for the navigation
 * tests, and hands out emptied scratch folders.
 */
#include "NavTestScenes.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace dusk::navtest {

namespace {

void addFloor(NavGeometry& g, float halfX, float halfZ) {
    g.addBox({0.0f, -0.1f, 0.0f}, {halfX, 0.1f, halfZ}, 0.0f, kNavSurfaceFloor);
}

// Two opposite corners become a centre and half extents, so x0 <= x1 and z0 <= z1 must hold:
// (-0.1, -6) to (0.1, 3) gives centre (0, -1.5) and half extents (0.1, 4.5).
void addWall(NavGeometry& g, float x0, float z0, float x1, float z1) {
    g.addBox({0.5f * (x0 + x1), 1.25f, 0.5f * (z0 + z1)}, {0.5f * (x1 - x0), 1.25f, 0.5f * (z1 - z0)}, 0.0f,
             kNavSurfaceNone);
}

} // namespace

NavGeometry roomWithWall() {
    NavGeometry g;
    addFloor(g, 6.0f, 6.0f);
    addWall(g, -0.1f, -6.0f, 0.1f, 3.0f);
    return g;
}

NavGeometry roomWithCeiling() {
    NavGeometry g;
    addFloor(g, 5.0f, 5.0f);
    // The slab's centre sits its half height above kCeilingY, which puts the underside exactly
    // there.
    g.addBox({0.0f, kCeilingY + 0.1f, 0.0f}, {5.0f, 0.1f, 5.0f}, 0.0f, kNavSurfaceCeiling);
    addWall(g, -5.2f, -5.2f, 5.2f, -5.0f);
    addWall(g, -5.2f, 5.0f, 5.2f, 5.2f);
    addWall(g, -5.2f, -5.0f, -5.0f, 5.0f);
    addWall(g, 5.0f, -5.0f, 5.2f, 5.0f);
    return g;
}

NavGeometry twoRoomsWithCorridor() {
    NavGeometry g;
    addFloor(g, 6.0f, 3.0f);
    addWall(g, -2.0f, 0.8f, 2.0f, 3.0f);
    addWall(g, -2.0f, -3.0f, 2.0f, -0.8f);
    return g;
}

std::unique_ptr<NavWorld> bakeOrFail(const NavGeometry& geometry) {
    std::string error;
    auto world = NavWorld::bake(geometry, NavBuildSettings{}, error);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed bake is recorded
    // and null is still returned.
    EXPECT_TRUE(world) << error;
    return world;
}

std::filesystem::path freshFolder(const std::string& name) {
    const char* root = std::getenv("DUSK_TEST_TMP");
    const std::filesystem::path folder =
        std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) / "nav" / name;
    // Wipes what an earlier call with the same name left behind.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace dusk::navtest
