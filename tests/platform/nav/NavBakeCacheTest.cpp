/*
 * Checks the cache that spares a second start the navigation bake: its key, its files and its
 * refusal of files that do not fit. NavWorld::bakeOrLoad derives a key from geometry and settings,
 * loads the file of that key if it decodes, and otherwise bakes and writes it. The tests run it
 * twice on one folder, sometimes damaging the file in between, and compare worlds, log lines and
 * file bytes.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "NavTestScenes.h"
#include "platform/base/Log.h"
#include "platform/nav/NavBakeCache.h"
#include "platform/nav/NavWorld.h"

namespace dusk {
namespace {

// Read in binary so that the bytes can be compared exactly.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary and closes at the end of the statement, so the file is complete before
// anything reads it.
void writeAll(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(NavBakeCache, KeyFollowsGeometryAndBakedSettingsOnly) {
    const NavGeometry house = navtest::roomWithWall();
    const NavBuildSettings settings;
    const auto key = NavBakeCache::key(house, settings);
    // The geometry is built a second time, so an equal key must come from its contents and not
    // from the object.
    EXPECT_EQ(key, NavBakeCache::key(navtest::roomWithWall(), settings));
    EXPECT_NE(key, NavBakeCache::key(navtest::twoRoomsWithCorridor(), settings));
    NavBuildSettings wider = settings;
    // The radius shapes the mesh, so it must change the key. The query extents below only say how
    // far a lookup reaches in a finished mesh, and changing them must not force a new bake.
    wider.agentRadius = 0.5f;
    EXPECT_NE(key, NavBakeCache::key(house, wider));
    NavBuildSettings lookFurther = settings;
    lookFurther.queryExtents = glm::vec3(5.0f);
    EXPECT_EQ(key, NavBakeCache::key(house, lookFurther));
}

TEST(NavBakeCache, SecondStartLoadsTheSameMesh) {
    const auto folder = navtest::freshFolder("cache-hit");
    const NavGeometry house = navtest::roomWithCeiling();
    std::string error;
    auto first = NavWorld::bakeOrLoad(house, NavBuildSettings{}, folder, error);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(first->loadedFromCache());
    EXPECT_TRUE(std::filesystem::exists(NavBakeCache(folder).fileFor(NavBakeCache::key(house, NavBuildSettings{}))));

    auto second = NavWorld::bakeOrLoad(house, NavBuildSettings{}, folder, error);
    ASSERT_TRUE(second) << error;
    EXPECT_TRUE(second->loadedFromCache());
    EXPECT_EQ(second->meshTileCount(), first->meshTileCount());

    // The loaded mesh plans, links and carves like the baked one.
    NavLinkDesc link;
    link.start = {3.0f, 0.0f, 3.0f};
    link.end = {3.0f, navtest::kCeilingY, 3.0f};
    link.endNetwork = NavNetwork::Ceiling;
    // Both worlds get the same link and obstacle. Neither is part of the cached file, so they are
    // added after loading, and update() carves before the paths are compared.
    for (NavWorld* world : {first.get(), second.get()}) {
        world->addLink(link);
        world->addObstacle({{0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.0f});
        world->update();
    }
    NavPath a, b;
    const glm::vec3 from{-3.0f, 0.0f, -3.0f};
    const glm::vec3 to{-3.0f, navtest::kCeilingY, 3.0f};
    ASSERT_EQ(first->findPath(from, to, a), NavPathStatus::Complete);
    ASSERT_EQ(second->findPath(from, to, b), NavPathStatus::Complete);
    ASSERT_EQ(a.corners.size(), b.corners.size());
    // Corners are compared exactly: a loaded mesh is the same data, so no rounding difference is
    // allowed.
    for (std::size_t i = 0; i < a.corners.size(); ++i) EXPECT_EQ(a.corners[i], b.corners[i]);
}

TEST(NavBakeCache, DamagedFileIsReportedAndRebaked) {
    struct Damage {
        const char* name;
        std::string (*apply)(std::string);
    };
    // Each entry spoils the file differently. The flipped byte keeps the length, so only a check
    // of the contents can notice it; the XOR with a nonzero value is sure to change that byte.
    const Damage damages[] = {
        {"truncated", [](std::string s) { return s.substr(0, s.size() / 2); }},
        {"flipped byte", [](std::string s) { s[s.size() / 2] ^= 0x5A; return s; }},
        {"not ours", [](std::string) { return std::string("hello"); }},
        {"empty", [](std::string) { return std::string(); }},
    };
    const NavGeometry house = navtest::roomWithWall();
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        const auto folder = navtest::freshFolder("cache-damaged");
        std::string error;
        ASSERT_TRUE(NavWorld::bakeOrLoad(house, NavBuildSettings{}, folder, error)) << error;
        const auto file = NavBakeCache(folder).fileFor(NavBakeCache::key(house, NavBuildSettings{}));
        // Kept to compare with the file after the rebake, which must come out byte for byte the
        // same. That also requires baking to be repeatable.
        const std::string good = readAll(file);
        writeAll(file, d.apply(good));

        // Capturing starts after the first bake, so the single expected line is the warning about
        // the damaged file.
        LogCapture log;
        auto world = NavWorld::bakeOrLoad(house, NavBuildSettings{}, folder, error);
        ASSERT_TRUE(world) << error;
        EXPECT_FALSE(world->loadedFromCache());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        EXPECT_NE(log.lines()[0].text.find(file.string()), std::string::npos) << log.lines()[0].text;
        NavPath path;
        EXPECT_EQ(world->findPath({-3.0f, 0.0f, -2.0f}, {3.0f, 0.0f, -2.0f}, path), NavPathStatus::Complete);
        // The rebake replaced the damaged file.
        EXPECT_EQ(readAll(file), good);
    }
}

TEST(NavBakeCache, FileOfOtherSettingsIsRefused) {
    const NavGeometry house = navtest::roomWithWall();
    NavBuildSettings settings;
    std::string error;
    auto world = NavWorld::bake(house, settings, error);
    ASSERT_TRUE(world) << error;
    // The key is an arbitrary 7, which lets the test ask for the right key and a wrong one without
    // computing any.
    const std::string bytes = NavBakeCache::encode(7, world->bakeData());
    NavBakeData data;
    EXPECT_TRUE(NavBakeCache::decode(bytes, 7, settings, data, error)) << error;
    EXPECT_FALSE(NavBakeCache::decode(bytes, 8, settings, data, error));
    EXPECT_NE(error.find("other geometry or settings"), std::string::npos);
    // The key still matches here; decode() compares the settings themselves too, so a file is
    // refused even when its key agrees.
    settings.agentClimb = 0.1f;
    EXPECT_FALSE(NavBakeCache::decode(bytes, 7, settings, data, error));
}

} // namespace
} // namespace dusk
