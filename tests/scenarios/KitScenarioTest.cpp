#include <gtest/gtest.h>

#include <algorithm>

#include "PlayedGame.h"
#include "core/TouchActions.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/scene/SceneObject.h"

namespace {

// Index of the first event at or after `from` whose fields include `match`.
std::size_t firstFrom(const std::vector<nlohmann::json>& events, std::size_t from, const nlohmann::json& match) {
    for (std::size_t i = from; i < events.size(); ++i) {
        bool all = true;
        for (const auto& [key, value] : match.items()) all = all && events[i].contains(key) && events[i][key] == value;
        if (all) return i;
    }
    return events.size();
}

// The three parts found round the house put the shotgun in the hand; a shell
// from the hall, and the creature walking up the hall is shot down, lies 40
// seconds and stands up again.
TEST(KitScriptTest, TheAssembledShotgunKnocksTheCreatureDownUntilItsReviveTime) {
    PlayedGame played("shotgun");
    ASSERT_EQ(played.play(PlayedGame::script("shotgun.json")), PlayScriptRunner::kFinished) << played.runner().failure();

    std::vector<int> parts;
    for (const auto& e : played.named("weapon_part")) parts.push_back(e.at("count").get<int>());
    EXPECT_EQ(parts, (std::vector<int>{1, 2, 3}));
    const auto& events = played.events;
    const std::size_t assembled = firstFrom(events, 0, {{"event", "item_taken"}, {"item", "Shotgun"}});
    ASSERT_LT(assembled, events.size());

    // The hit: a shot that names a part of the creature, and the creature
    // falling into its knocked-down state in the same frame.
    std::size_t hit = assembled;
    while ((hit = firstFrom(events, hit + 1, {{"event", "shot"}})) < events.size() && events[hit].at("hit") == "") {
    }
    ASSERT_LT(hit, events.size()) << "no shot hit anything";
    const std::size_t down = firstFrom(events, hit, {{"event", "creature_state"}, {"state", "Cinema"}});
    ASSERT_LT(down, events.size());
    EXPECT_EQ(events[down].at("frame"), events[hit].at("frame"));

    const std::size_t up = firstFrom(events, down, {{"event", "creature_state"}, {"state", "Pose"}});
    ASSERT_LT(up, events.size()) << "it never stood up";
    EXPECT_NEAR(events[up].at("t").get<double>() - events[down].at("t").get<double>(), 40.0, 0.1);
    EXPECT_EQ(firstFrom(events, down + 1, {{"event", "creature_state"}}), up) << "it lay still until then";

    const auto* touch = played.game().runtime().findComponent<TouchActions>();
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(touch->tengoArma);
}

// The kitchen with the HUD's buttons: the mug taken, tossed onto the tiles
// (the creature hears it), taken again and put back, the rusty key taken
// and the cupboard opened with it in the hand.
TEST(KitScriptTest, TheKitchenIsPlayedWithTheHudButtons) {
    PlayedGame played("kitchen-touch");
    // The script knows the layout of this seed: the key on the counter under the window.
    played.game().runtime().random().reseed(1);
    ASSERT_EQ(played.play(PlayedGame::script("kitchen_touch.json")), PlayScriptRunner::kFinished)
        << played.runner().failure();
    EXPECT_EQ(played.values("item_taken", "item"), (std::vector<std::string>{"Mug", "Mug", "RustyKey"}));
    EXPECT_EQ(played.named("creature_heard").size(), 1u) << "the tossed mug rang on the tiles";
    ASSERT_EQ(played.named("item_used").size(), 1u);
    EXPECT_EQ(played.named("item_used")[0].at("target"), "Cupboard");
    const dusk::SceneObject* mug = played.game().runtime().find("/Mug");
    ASSERT_NE(mug, nullptr);
    EXPECT_NEAR(mug->transform().position().z, 6.4f, 0.05f) << "put back on the table, out of the hand";
}

} // namespace
