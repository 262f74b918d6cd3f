/*
 * Checks that navigation settings are read from JSON over their defaults and that bad input is
 * refused with a message that helps its author. load() reads a file and fromJson() takes a parsed
 * object; both return false and fill in the error instead of throwing.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "NavTestScenes.h"
#include "platform/nav/NavBuildSettings.h"

namespace dusk {
namespace {

TEST(NavBuildSettings, ContentFileLoads) {
    NavBuildSettings settings;
    std::string error;
    ASSERT_TRUE(NavBuildSettings::load(std::filesystem::path(DUSK_CONTENT_DIR) / "nav" / "settings.json", settings,
                                       error))
        << error;
    EXPECT_GT(settings.agentRadius, 0.0f);
    // Agent height is measured in cells: 0.1 with cells of 0.05 spans only two, and the table of
    // bad members below expects that to be refused.
    EXPECT_GE(settings.agentHeight, 3.0f * settings.cellHeight);
}

TEST(NavBuildSettings, ReadsMembersOverDefaults) {
    NavBuildSettings settings;
    std::string error;
    const auto json = nlohmann::json::parse(R"({"agentRadius": 0.25, "tileSize": 32, "queryExtents": [1, 3, 1]})");
    ASSERT_TRUE(NavBuildSettings::fromJson(json, "test.json", settings, error)) << error;
    EXPECT_FLOAT_EQ(settings.agentRadius, 0.25f);
    EXPECT_EQ(settings.tileSize, 32);
    EXPECT_EQ(settings.queryExtents, glm::vec3(1.0f, 3.0f, 1.0f));
    // A member that is left out keeps its default, so a file needs to name only what it changes.
    EXPECT_FLOAT_EQ(settings.agentHeight, NavBuildSettings{}.agentHeight);
}

TEST(NavBuildSettings, RefusesBadMembersNamingThem) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    // The texts all parse as JSON; what is wrong is their content. A misspelled name is an error
    // rather than ignored, since the intended setting would otherwise silently keep its default.
    const Case cases[] = {
        {R"({"agentRadus": 0.4})", "\"agentRadus\" is not a navigation setting"},
        {R"({"agentHeight": "tall"})", "\"agentHeight\" must be a number"},
        {R"({"tileSize": 32.5})", "\"tileSize\" must be an integer"},
        {R"({"tileSize": 1000})", "\"tileSize\" is 1000, outside 8..240"},
        {R"({"agentMaxSlope": 95})", "\"agentMaxSlope\" is 95"},
        {R"({"queryExtents": [1, 2]})", "\"queryExtents\" must be an array of three numbers"},
        {R"({"queryExtents": [1, -2, 1]})", "\"queryExtents\" item 1 must be a positive number"},
        {R"({"agentHeight": 0.1, "cellHeight": 0.05})", "\"agentHeight\" must span"},
        {R"([1, 2])", "must be a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        NavBuildSettings settings;
        // Set beforehand to show that a refused object changes nothing, so a caller can go on with
        // the settings it had.
        settings.agentRadius = 0.33f;
        std::string error;
        EXPECT_FALSE(NavBuildSettings::fromJson(nlohmann::json::parse(c.json), "house.json", settings, error));
        EXPECT_NE(error.find("house.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_FLOAT_EQ(settings.agentRadius, 0.33f);  // untouched
    }
}

TEST(NavBuildSettings, BrokenFileNamesItsPlace) {
    const auto file = navtest::freshFolder("settings") / "broken.json";
    // The second comma breaks the syntax, so this fails in the parser, before any member is looked
    // at.
    std::ofstream(file) << "{\"agentRadius\": 0.4,,}";
    NavBuildSettings settings;
    std::string error;
    EXPECT_FALSE(NavBuildSettings::load(file, settings, error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find("parse error at line"), std::string::npos) << error;
    // A file that cannot be opened is named in the error as well.
    EXPECT_FALSE(NavBuildSettings::load(file.parent_path() / "missing.json", settings, error));
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;
}

} // namespace
} // namespace dusk
