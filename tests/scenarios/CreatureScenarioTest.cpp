#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "CreatureWatch.h"
#include "Game.h"
#include "HouseVisit.h"
#include "PlayedGame.h"
#include "ScenarioOptions.h"
#include "ai/State.h"
#include "ai/WayPoint.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/nav/OffMeshLink.h"

namespace {

// The creature in the test house on the second level, where it looks for
// the player: baked onto the house's navigation mesh, reset as each day
// resets it, it walks its patrol over floors and ceilings.
class CreatureScenarioTest : public ::testing::Test {
protected:
    CreatureScenarioTest() {
        game.settings().setInt("Dificil", 1);
        EXPECT_TRUE(game.loadScene("escenaDark"));
        watch.begin();
        visit.startDay();
        creature = watch.creature;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) game.runtime().frame(1.0f / CreatureWatch::kFps);
    }
    bool playUntil(const std::function<bool()>& done, float seconds) { return watch.playUntil(done, seconds); }
    glm::vec3 at() const { return watch.at(); }
    dusk::SceneObject* find(const char* path) { return game.runtime().find(path); }

    Game game{scenarioOptions("creature-scenario")};
    HouseVisit visit{game, [this](int n) { frames(n); }};
    CreatureWatch watch{game, [this](int n) { frames(n); }};
    StateController* creature = nullptr;
};

TEST_F(CreatureScenarioTest, ItClimbsToTheCeilingHearsTheThrownMugDropsToItAndChasesThePlayer) {
    ASSERT_NE(creature, nullptr);
    // The player waits in the bathroom, its door pushed to, out of the creature's sight.
    visit.standAndLook({-4.5f, 0.0f, 6.0f}, {-5.5f, 1.0f, 6.0f});
    creature->SetupAI();
    frames(2);
    EXPECT_TRUE(watch.onFloor()) << "on this level the day starts on the floor";

    // Home, the hall, then up to the living room's ceiling.
    ASSERT_TRUE(playUntil([&] { return watch.onCeiling(); }, 60.0f)) << "state " << creature->currentState->name;
    EXPECT_GT(at().y, 2.0f);
    EXPECT_FALSE(creature->navTunel->activated()) << "the ways up close behind it";
    EXPECT_EQ(creature->currentState, creature->StPatrol);
    frames(CreatureWatch::kFps);

    // The player takes the mug from the kitchen table and throws it onto the tiles.
    const glm::vec3 table = find("/Props/Mug")->transform().position();
    const glm::vec3 stand{2.2f, 0.0f, 5.6f};
    visit.standAndLook(stand, table);
    visit.press("Interact");
    ASSERT_NE(veldrift::InteractionManagerScript::Instance()->getHeldObject(), nullptr);
    visit.standAndLook(stand, {2.2f, 0.3f, 8.0f});
    visit.press("Drop");
    ASSERT_TRUE(playUntil([&] { return creature->pointInvest.get() != nullptr; }, 3.0f))
        << "the mug rang on the kitchen tiles";
    EXPECT_EQ(creature->pointInvest->path(), "/Mug");
    EXPECT_EQ(creature->currentState, creature->StInvest);

    // Down from the ceiling and on toward the noise, where the player stands.
    const glm::vec3 mug = find("/Mug")->transform().position();
    const float before = glm::distance(at(), mug);
    ASSERT_TRUE(playUntil([&] { return watch.onFloor(); }, 30.0f));
    EXPECT_TRUE(creature->navTunel->activated()) << "back on the floor the ways up open";
    ASSERT_TRUE(playUntil([&] { return creature->currentState == creature->StChase; }, 30.0f))
        << "state " << creature->currentState->name << " at (" << at().x << ", " << at().z << ")";
    EXPECT_LT(glm::distance(at(), mug), before);
    EXPECT_TRUE(creature->playerDetected);
    EXPECT_FLOAT_EQ(watch.agent->speed(), creature->enemyStats->runSpeed);
    EXPECT_EQ(game.audio().currentMusic(), "Chase");
}

// The round as the creature walks it on the level where it cannot see the
// player (who waits where the day starts): ten minutes of every waypoint
// visited again and again, with no jump that leaves it waiting on a link.
TEST(CreatureRoundTest, ItsRoundOfTheHouseHoldsForTenMinutes) {
    PlayedGame played("creature-ten-minutes");
    ASSERT_EQ(played.play(PlayScript::parse(
                  R"([{"set": {"Dificil": 0}}, {"press": "INPUT_CLOSE"}, {"until": {"event": "day_started", "day": 1}, "timeout": 10}])", "t")),
              PlayScriptRunner::kFinished);
    Game& game = played.game();
    StateController* creature = game.runtime().find("/Ghoul")->getComponent<StateController>();
    std::map<std::string, int> visits;
    std::string target;
    int inJump = 0;
    int longestJump = 0;
    for (int i = 0; i < CreatureWatch::kFps * 600; ++i) {
        game.runtime().frame(1.0f / CreatureWatch::kFps);
        inJump = creature->currentState == creature->StCinema ? inJump + 1 : 0;
        longestJump = std::max(longestJump, inJump);
        const std::string now = creature->thisWaypoint ? creature->thisWaypoint->object().name() : "";
        if (now != target) ++visits[target = now];
    }
    ASSERT_EQ(visits.size(), creature->WayPointBase.size());
    for (const auto& [point, times] : visits) EXPECT_GE(times, 5) << point;
    EXPECT_LT(longestJump, CreatureWatch::kFps * 5 / 2) << "no jump leaves it waiting on a link";
    EXPECT_TRUE(played.named("player_died").empty());
}

} // namespace

namespace {

// The creature's round as the journal tells it: at the lowest level it
// never sees the player, and for ten minutes it walks its patrol, every
// climb or drop (its scripted jumps) handing it back to what it was doing.
TEST(CreatureScriptTest, TheRoundOfTheHouseIsPatrolAndJumpsForTenMinutes) {
    PlayedGame played("creature-round");
    ASSERT_EQ(played.play(PlayedGame::script("creature_round.json")), PlayScriptRunner::kFinished)
        << played.runner().failure();
    auto states = played.named("creature_state");
    // Before the first day it sleeps (a cinematic state); the day wakes it at home.
    const auto woken = std::find_if(states.begin(), states.end(), [](const auto& e) { return e.at("state") == "Pose"; });
    ASSERT_NE(woken, states.end()) << "it wakes at home";
    states.erase(states.begin(), woken);
    ASSERT_GE(states.size(), 3u);
    int jumps = 0;
    for (std::size_t i = 1; i < states.size(); ++i) {
        const std::string state = states[i].at("state");
        // It never sees the player here: now and then it is sent to look for them (Invest, with a pause).
        ASSERT_TRUE(state == "Patrol" || state == "Cinema" || state == "Invest" || state == "Pose")
            << state << " at " << states[i].at("t");
        if (state != "Cinema") continue;
        ++jumps;
        ASSERT_LT(i + 1, states.size()) << "the last jump never ended";
        EXPECT_NE(states[i + 1].at("state"), "Cinema");
        EXPECT_LT(states[i + 1].at("t").get<double>() - states[i].at("t").get<double>(), 2.5)
            << "no jump leaves it waiting on a link";
    }
    EXPECT_GE(jumps, 20) << "up to the ceilings and down again, round after round";
}

// The mug thrown onto the kitchen tiles: the enemy manager hears it where
// it landed and the creature comes to look.
TEST(CreatureScriptTest, AMugThrownOntoTheKitchenTilesBringsTheCreature) {
    PlayedGame played("mug-noise");
    ASSERT_EQ(played.play(PlayedGame::script("mug_noise.json")), PlayScriptRunner::kFinished)
        << played.runner().failure();
    const auto heard = played.named("creature_heard");
    ASSERT_EQ(heard.size(), 1u);
    // Where it first struck the tiles, ahead of the player past the table.
    EXPECT_NEAR(heard[0].at("x").get<float>(), 2.2f, 0.6f);
    EXPECT_GT(heard[0].at("z").get<float>(), 7.5f);
    EXPECT_LT(heard[0].at("y").get<float>(), 0.5f);
    EXPECT_EQ(played.values("creature_state", "state").back(), "Invest") << "still on its way to the noise";
}

// On the next level it sees the player in the living room and gives chase.
TEST(CreatureScriptTest, OnTheSecondLevelItSpotsThePlayerAndChases) {
    PlayedGame played("creature-chase");
    ASSERT_EQ(played.play(PlayedGame::script("creature_chase.json")), PlayScriptRunner::kFinished)
        << played.runner().failure();
    const auto states = played.values("creature_state", "state");
    const auto patrol = std::find(states.begin(), states.end(), "Patrol");
    EXPECT_NE(std::find(patrol, states.end(), "Chase"), states.end()) << "it chases once it sees the player";
}

} // namespace
