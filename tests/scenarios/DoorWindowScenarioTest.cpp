#include <gtest/gtest.h>

#include "PlayedGame.h"
#include "core/GestorVentanaLink.h"
#include "core/VeliPlayer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace {

// The creature's round from the living room to the hall meets the shut
// living-room door: it opens it and goes on to its next points.
TEST(DoorWindowScenarioTest, TheCreatureOpensTheShutDoorOnItsRoundAndPatrolsOn) {
    PlayedGame played("creature-door");
    ASSERT_EQ(played.play(PlayedGame::script("creature_door.json")), PlayScriptRunner::kFinished)
        << played.runner().failure();
    const auto doors = played.named("door");
    ASSERT_FALSE(doors.empty());
    EXPECT_EQ(doors[0].at("name"), "LivingDoorDoor");
    EXPECT_EQ(doors[0].at("open"), true);
    // The door opened during the patrol, and the patrol went on past it.
    std::vector<std::string> after;
    for (const auto& e : played.events)
        if (e.at("event") == "creature_state" && e.at("t") > doors[0].at("t")) after.push_back(e.at("state"));
    EXPECT_EQ(after, (std::vector<std::string>{"Cinema", "Patrol"}));
}

// The kitchen window, shot open (the shotgun's break), jumped through from
// the kitchen to the yard and back: each jump lands the player on the far
// side and marks whether they are in the kitchen.
TEST(DoorWindowScenarioTest, ThePlayerEscapesThroughTheKitchenWindowAndComesBack) {
    PlayedGame played("kitchen-window");
    dusk::Runtime& runtime = played.game().runtime();
    std::vector<float> landings;
    std::vector<bool> inKitchen;
    runtime.journal().listen([&](const dusk::Journal::Event& e) {
        if (e.at("event") != "window_escape") return;
        const veldrift::VeliPlayer* player = veldrift::VeliPlayer::Instance();
        landings.push_back(player->transform().position().z);
        inKitchen.push_back(player->enCocina);
    });
    ASSERT_EQ(played.play(PlayScript::read(PlayedGame::script("kitchen_window.json")),
                          [&] { runtime.link<GestorVentanaLink>().DisparoCocina(); }),
              PlayScriptRunner::kFinished)
        << played.runner().failure();
    EXPECT_EQ(played.values("window_escape", "window"), (std::vector<std::string>{"vtnCocina", "vtnCocina"}));
    ASSERT_EQ(landings.size(), 2u);
    EXPECT_GT(landings[0], 10.5f) << "out in the yard";
    EXPECT_LT(landings[1], 9.0f) << "back in the kitchen";
    EXPECT_EQ(inKitchen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(runtime.find("/MainCamera")->transform().position().z < 9.0f) << "the camera came back in with the player";
}

} // namespace
