#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "PlayedGame.h"

namespace {

// The kitchen played with a gamepad alone: the sticks walk the player from
// the study and aim, Y skips the intro, A takes the mug from the table and B throws it onto the
// tiles, where the creature hears it.
TEST(PadOnlyTest, TheKitchenIsPlayedWithThePadAlone) {
    const auto file = PlayedGame::script("kitchen_pad.json");
    const auto steps = nlohmann::json::parse(std::ifstream(file));
    // Pad controls only: the two sticks and the buttons a pad feeds.
    const std::set<std::string> padInputs = {"INPUT_HORIZONTAL", "INPUT_VERTICAL", "INPUT_MOUSELOOKX",
                                             "INPUT_MOUSELOOKY", "INPUT_INTERACT", "INPUT_DROP", "INPUT_CLOSE"};
    for (const auto& step : steps) {
        EXPECT_FALSE(step.contains("look") || step.contains("walk_to") || step.contains("tap")) << step.dump();
        if (step.contains("hold")) {
            EXPECT_TRUE(padInputs.count(step["hold"][0].get<std::string>())) << step.dump();
        }
        if (step.contains("press")) {
            EXPECT_TRUE(padInputs.count(step["press"].get<std::string>())) << step.dump();
        }
    }
    PlayedGame played("pad-only");
    ASSERT_EQ(played.play(file), PlayScriptRunner::kFinished) << played.runner().failure();
    EXPECT_EQ(played.values("item_taken", "item"), std::vector<std::string>{"Mug"});
    EXPECT_EQ(played.named("creature_heard").size(), 1u);
}

} // namespace
