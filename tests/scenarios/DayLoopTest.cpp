/*
 * Plays the shipped game through its day loop and checks, from the events it emits and the menu's
 * texts and windows, how a day starts, how a death is answered and when messages go. Most tests
 * call begin() first, which skips the intro, waits for the first day and empties the event list,
 * so that counts cover only what the test does. They then call the manager directly and run frames
 * until its timers are due. The last two tests play scripts from the start and judge the whole
 * event list.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayedGame.h"
#include "game/GameGestor.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "ui/MenuHUD.h"

namespace {

// The game manager of the shipped game scene, once its first day has begun.
class DayLoopTest : public ::testing::Test {
protected:
    // Must stay a void function, as ASSERT_EQ returns from it without a value. The level is stored
    // before play starts, and the events are cleared last so that the first day_started is not
    // counted by the tests.
    void begin(int difficulty) {
        game.settings().setInt("Dificil", difficulty);
        ASSERT_EQ(played.play(PlayScript::parse(R"([{"press": "INPUT_CLOSE"}, {"until": {"event": "day_started"}, "timeout": 10}])", "t")),
                  PlayScriptRunner::kFinished);
        played.events.clear();
    }
    // Steps the game at a fixed 60 frames a second, so time depends on the frame count and not on
    // the machine. A part of a frame is dropped: 0.2 s gives 12 frames.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) game.runtime().frame(1.0f / 60.0f);
    }
    GameGestor& gestor() { return *GameGestor::Instance(); }
    MenuHUD& menu() { return *MenuHUD::Instance(); }

    PlayedGame played{"day-loop"};
    // Refers into played, so it must be declared after it: members are initialised in the order of
    // declaration.
    Game& game = played.game();
};

TEST_F(DayLoopTest, TheFirstDayBeginsAfterTheBlackWithItsCaption) {
    game.settings().setInt("Dificil", 2);
    // 4.4 s stops just short of the 4.5 s of black, and the 0.2 s run below steps over its end.
    ASSERT_EQ(played.play(PlayScript::parse(R"([{"press": "INPUT_CLOSE"}, {"wait": 4.4}])", "t")), PlayScriptRunner::kFinished);
    EXPECT_TRUE(played.named("day_started").empty()) << "4.5 s of black first";
    seconds(0.2f);
    const auto started = played.named("day_started");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].at("day"), 1);
    EXPECT_EQ(started[0].at("difficulty"), 2);
    EXPECT_EQ(menu().dias->text(), "Day 1");
    seconds(6.0f);
    EXPECT_EQ(menu().dias->text(), "") << "the caption goes after 6 s";
}

TEST_F(DayLoopTest, ADeathStartsTheNextDayOffersAContinueOnDayFiveOrEndsTheGame) {
    const struct {
        int day;
        int difficulty;
        bool continueUsed;
        const char* event;
        const char* field;
        // A json value lets one column hold both a day number, such as 2, and an ending's name,
        // such as "hard".
        nlohmann::json value;
    } rows[] = {
        {1, 1, false, "day_started", "day", 2},
        {4, 1, false, "day_started", "day", 5},
        {5, 1, false, "continue_offered", "day", 5},
        {6, 0, false, "day_started", "day", 7},
        {50, 1, false, "day_started", "day", 51},
        {51, 1, false, "game_over", "ending", "gameover"},
        {51, 3, false, "game_over", "ending", "hard"},
        {3, 1, true, "game_over", "ending", "gameover"},
    };
    // All rows share this one game, so each sets the day, the level and the continue flag itself
    // and clears the events before the death.
    begin(1);
    for (const auto& row : rows) {
        SCOPED_TRACE("day " + std::to_string(row.day) + ", level " + std::to_string(row.difficulty));
        gestor().partida = row.day;
        gestor().dificil = row.difficulty;
        gestor().usadoContinue = row.continueUsed;
        played.events.clear();
        // The death is reported at once, but its outcome comes later: the wait is 25 s for an
        // ending, or the fade plus 0.2 s for the rest.
        gestor().Muerto();
        // The end comes once the game-over films have played.
        seconds(std::string(row.event) == "game_over" ? 25.0f : gestor().timeFade + 0.2f);
        ASSERT_EQ(played.named("player_died").size(), 1u);
        EXPECT_EQ(played.named("player_died")[0].at("day"), row.day);
        const auto outcome = played.named(row.event);
        ASSERT_EQ(outcome.size(), 1u);
        EXPECT_EQ(outcome[0].at(row.field), row.value);
        // Exactly one outcome may follow a death: on day 5 the offer must come without a
        // day_started or a game_over beside it.
        for (const char* other : {"day_started", "continue_offered", "game_over"}) {
            if (std::string(other) == row.event) continue;
            EXPECT_TRUE(played.named(other).empty()) << other;
        }
        gestor().usadoContinue = false;
    }
}

TEST_F(DayLoopTest, TheContinueWindowLeadsToDaySixOrToTheEnd) {
    begin(1);
    gestor().partida = 5;
    gestor().Muerto();
    // No frame has run since the death, so the window must open within the call itself; the
    // answers below must close it just as directly.
    EXPECT_TRUE(menu().wdContinue->activeSelf());
    gestor().SiQuiereVideo();
    EXPECT_FALSE(menu().wdContinue->activeSelf());
    seconds(gestor().timeFade + 0.2f);
    ASSERT_EQ(played.named("day_started").size(), 1u);
    EXPECT_EQ(played.named("day_started")[0].at("day"), 6);

    // The same game goes on, already on day 6, so the day is put back to 5 before the refusal.
    gestor().partida = 5;
    gestor().Muerto();
    gestor().NoQuiereVideo();
    EXPECT_FALSE(menu().wdContinue->activeSelf());
    seconds(10.0f);
    EXPECT_TRUE(menu().wdGameOver->activeSelf()) << "the game-over film ends on the end screen";
    // The events were not cleared between the halves, so a single entry also shows that accepting
    // the continue ended nothing.
    EXPECT_EQ(played.values("game_over", "ending"), std::vector<std::string>{"gameover"});
}

TEST_F(DayLoopTest, ANewMessageReplacesTheOldAndIsClearedInItsOwnTime) {
    begin(1);
    gestor().SacaTexto("casa2");
    EXPECT_TRUE(menu().pistasFondo->activeSelf());
    EXPECT_EQ(menu().pistas->text(), "Too loud. It heard you.");
    seconds(5.0f);
    gestor().SacaTexto("nolaunch");
    EXPECT_EQ(menu().pistas->text(), "Too close. There is no room to throw it.");
    // Now 10 s after the first message and 5 s after the second. A timer left from the first would
    // have hidden the panel at 8.2 s.
    seconds(5.0f);
    EXPECT_TRUE(menu().pistasFondo->activeSelf()) << "the first message's timer was stopped";
    // Brings the second message to 8.5 s, just past its 8.2 s.
    seconds(3.5f);
    EXPECT_FALSE(menu().pistasFondo->activeSelf()) << "8.2 s after the second";
    EXPECT_EQ(played.values("message", "term"), (std::vector<std::string>{"casa2", "nolaunch"}));
}

TEST_F(DayLoopTest, ANoiseInTheHouseRestartsTheDayOnce) {
    begin(1);
    gestor().HaceRuido();
    // The second noise comes before the restart and must be ignored: one message and one new day
    // are expected, not two.
    gestor().HaceRuido();
    // 3 s pass between the noise and the death, then the fade; the 0.2 s is margin.
    seconds(3.0f + gestor().timeFade + 0.2f);
    ASSERT_EQ(played.named("day_started").size(), 1u);
    EXPECT_EQ(played.named("day_started")[0].at("day"), 2);
    EXPECT_EQ(played.values("message", "term"), std::vector<std::string>{"casa2"});
}

// Played as a player would: out into the hall, in the creature's sight.
TEST_F(DayLoopTest, ThePlayerCaughtByTheCreatureDiesAndTheNextDayBegins) {
    ASSERT_EQ(played.play(PlayedGame::script("caught.json")), PlayScriptRunner::kFinished) << played.runner().failure();
    std::vector<std::string> loop;
    for (const auto& e : played.events) {
        const std::string name = e.at("event");
        if (name == "day_started" || name == "player_died") loop.push_back(name + " " + std::to_string(e.at("day").get<int>()));
        // Only a chase seen straight after the first entry is kept, so later returns to Chase do
        // not add entries and the list has one fixed form.
        if (name == "creature_state" && e.at("state") == "Chase" && loop.size() == 1) loop.push_back("chase");
    }
    EXPECT_EQ(loop, (std::vector<std::string>{"day_started 1", "chase", "player_died 1", "day_started 2"}));
}

TEST_F(DayLoopTest, ADeathAfterTheFiftiethDayEndsTheGame) {
    game.settings().setInt("Dificil", 1);
    const auto script = PlayScript::parse(R"([{"press": "INPUT_CLOSE"}, {"until": {"event": "day_started", "day": 51}, "timeout": 10},
        {"walk_to": [0.0, 0, 1.0], "timeout": 20}, {"until": {"event": "game_over"}, "timeout": 30}])", "t");
    // The callback puts the day at 50 so that the first day to start is 51, which the script waits
    // for. The walk then leads to a death on that day, past the last one that has a successor.
    ASSERT_EQ(played.play(script, [&] { gestor().partida = 50; }), PlayScriptRunner::kFinished) << played.runner().failure();
    EXPECT_EQ(played.values("game_over", "ending"), std::vector<std::string>{"gameover"});
    EXPECT_TRUE(played.named("continue_offered").empty());
    EXPECT_TRUE(menu().wdGameOver->activeSelf());
}

} // namespace
