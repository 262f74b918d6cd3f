/*
 * Checks the shipped house from its set-up to its endings: that the key items' spots can be
 * reached, that the intro can be skipped or played out, which films each ending shows, and how
 * demon figures are counted. Scripts bring the game to the wanted moment, after which tests call
 * its managers or query the navigation mesh directly. filmsOf() reduces the event list to an
 * ordered list of film steps, so a missing, repeated or misplaced film fails a single comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayedGame.h"
#include "game/CineBrain.h"
#include "game/GameGestor.h"
#include "game/GestorCasa.h"
#include "game/GestorRandom.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/base/SettingsStore.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "ui/MenuHUD.h"

namespace {

constexpr float kEyeHeight = 1.48f;  // above the feet
constexpr float kReach = 2.2f;       // the items' interaction distance

// "name phase" for each cinematic event, and "game_over ending", in order.
std::vector<std::string> filmsOf(const PlayedGame& played) {
    // Events of other kinds are skipped, and the order of the list is the order of play.
    std::vector<std::string> out;
    for (const auto& e : played.events) {
        if (e.at("event") == "cinematic") out.push_back(e.at("name").get<std::string>() + " " + e.at("phase").get<std::string>());
        if (e.at("event") == "game_over") out.push_back("game_over " + e.at("ending").get<std::string>());
    }
    return out;
}

class HouseSetUpTest : public ::testing::Test {
protected:
    int play(const std::string& script) { return played.play(PlayScript::parse(script, "t")); }

    PlayedGame played{"house-set-up"};
    Game& game = played.game();
};

// Every hiding spot of the key items can be reached on foot from where the
// player wakes, and is within arm's reach of the floor next to it.
TEST_F(HouseSetUpTest, EveryCandidateSpotIsWithinReachOfTheFloorThePlayerWalks) {
    // A short run gets the scene going before its navigation world is asked for.
    ASSERT_EQ(play(R"([{"wait": 0.1}])"), PlayScriptRunner::kFinished);
    const dusk::NavWorld* nav = game.runtime().service<dusk::NavSystem>()->world();
    ASSERT_NE(nav, nullptr);
    dusk::NavPoint start;
    // The wake-up point is snapped to the mesh, because the path search below starts from a point
    // on it. Only floor areas count, so ceiling routes cannot make a spot look reachable.
    ASSERT_TRUE(nav->samplePosition(game.runtime().find("/SpawnPoints/DayStart")->transform().position(), 1.5f, start,
                                    dusk::kNavAreaFloor));
    const dusk::Transform& spots = game.runtime().find("/House/Spots")->transform();
    int checked = 0;
    for (int g = 0; g < spots.childCount(); ++g) {
        const dusk::Transform& group = *spots.child(g);
        // A group with fewer spots than this could not supply the candidates the random placement
        // works with.
        EXPECT_GE(group.childCount(), GestorRandom::kCandidates) << group.object().name();
        for (int i = 0; i < group.childCount(); ++i) {
            const dusk::Transform& spot = *group.child(i);
            SCOPED_TRACE(spot.object().name());
            const glm::vec3 at = spot.position();
            // Picks the storey by height: a spot at -2.2 belongs to the floor at -3, one at 0.9 to
            // the floor at 0. Sampling starts at floor height, as a spot high on a shelf could lie
            // more than 1.5 m above the mesh.
            const float floor = at.y < -1.0f ? -3.0f : 0.0f;
            dusk::NavPoint stand;
            ASSERT_TRUE(nav->samplePosition({at.x, floor, at.z}, 1.5f, stand, dusk::kNavAreaFloor));
            // The mesh point is at the feet, so the eye height is added before measuring. A spot
            // lying on the floor is 1.48 m below the eyes, which leaves about 1.63 m of the 2.2 m
            // reach to the side.
            EXPECT_LE(glm::distance(stand.position + glm::vec3(0.0f, kEyeHeight, 0.0f), at), kReach);
            dusk::NavPath path;
            // Only a complete path will do: a partial one would end short of the spot.
            EXPECT_EQ(nav->findPath(start.position, stand.position, path, dusk::kNavAreaFloor), dusk::NavPathStatus::Complete);
            ++checked;
        }
    }
    // With no spots found the loops would check nothing and the test would still pass.
    EXPECT_GT(checked, 0);
}

TEST_F(HouseSetUpTest, TheIntroPlaysUntilSkippedAndItsLaterStepsNeverCome) {
    // The intro runs for 3 s before the skip. The 20 s after the day's start give any step left
    // over from it time to show itself.
    ASSERT_EQ(play(R"([{"until": {"event": "cinematic", "name": "intro", "phase": "start"}, "timeout": 1}, {"wait": 3},
                      {"press": "INPUT_CLOSE"}, {"until": {"event": "day_started", "day": 1}, "timeout": 6}, {"wait": 20}])"),
              PlayScriptRunner::kFinished)
        << played.runner().failure();
    EXPECT_EQ(filmsOf(played), (std::vector<std::string>{"intro start", "intro skip"})) << "skipped once";
    const auto messages = played.values("message", "term");
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "intro1"), 0) << "the intro's later message never shows";
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "game1"), 1);
    EXPECT_FALSE(GestorCasa::Instance()->cineIntro->isPlaying());
    EXPECT_FALSE(GestorCasa::Instance()->mBrain->enabled()) << "the camera is the player's again";
}

TEST_F(HouseSetUpTest, AnIntroPlayedToItsEndStartsTheDayOnce) {
    // The skip button is pressed only after the day has started, so it must neither add a skip
    // event nor start the day again.
    ASSERT_EQ(play(R"([{"until": {"event": "day_started", "day": 1}, "timeout": 30}, {"press": "INPUT_CLOSE"}, {"wait": 1}])"),
              PlayScriptRunner::kFinished)
        << played.runner().failure();
    EXPECT_EQ(filmsOf(played), (std::vector<std::string>{"intro start", "intro end"})) << "a late skip changes nothing";
    EXPECT_EQ(played.named("day_started").size(), 1u);
    // The intro's three messages and the day's own must each come once, which also shows that no
    // step was left out or repeated.
    for (const char* term : {"introTitle", "intro1", "introCreature", "game1"}) {
        const auto messages = played.values("message", "term");
        EXPECT_EQ(std::count(messages.begin(), messages.end(), term), 1) << term;
    }
}

// Winning the altar quest plays the good ending unless the creature was shot
// or the game is played on the lowest level; the game over leads through its
// film (and above the second level on to the hard ending).
TEST_F(HouseSetUpTest, TheEndingFollowsTheDifficultyAndWhetherTheCreatureWasShot) {
    const struct {
        int difficulty;
        bool shot;
        bool won;
        std::vector<std::string> films;
    } rows[] = {
        {1, false, true, {"good start", "good end", "game_over good"}},
        {3, false, true, {"good start", "good end", "game_over good"}},
        {2, true, true, {"bad start", "bad end", "game_over bad"}},
        {0, false, true, {"bad start", "bad end", "game_over bad"}},
        {1, false, false, {"gameOver1 start", "gameOver1 end", "game_over gameover"}},
        {2, false, false, {"gameOver2 start", "gameOver2 end", "extreme start", "extreme end", "game_over hard"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.difficulty) + (row.shot ? ", shot" : "") + (row.won ? ", won" : ", lost"));
        // Each row plays a game of its own, since an ending finishes the game and its flags and
        // films would carry into the next row.
        PlayedGame one("house-ending");
        one.game().settings().setInt("Dificil", row.difficulty);
        ASSERT_EQ(one.play(PlayScript::parse(R"([{"press": "INPUT_CLOSE"}, {"until": {"event": "day_started"}, "timeout": 6}])", "t")),
                  PlayScriptRunner::kFinished);
        one.events.clear();
        // Fetched after play() so that it is the manager of this row's game.
        GameGestor& gestor = *GameGestor::Instance();
        // Has to be set before FinJuego(), which chooses between the good and the bad film.
        gestor.finalMalo = row.shot;
        if (row.won) gestor.FinJuego();
        else gestor.NoQuiereVideo();
        // 1800 frames, or 30 s: enough for the longest row, where two films run one after the
        // other.
        for (int i = 0; i < 30 * 60; ++i) one.game().runtime().frame(1.0f / 60.0f);
        EXPECT_EQ(filmsOf(one), row.films);
        // Only the good ending stores FinalGo; the bad ending and both lost games must leave it at
        // 0.
        EXPECT_EQ(one.game().settings().getInt("FinalGo"), row.films.front() == "good start" ? 1 : 0);
        EXPECT_TRUE(one.game().runtime().find("/MenuHud/WdGameOver")->activeSelf()) << "the film ends on the end screen";
    }
}

TEST_F(HouseSetUpTest, TheSeventhDemonFigureIsStoredAndTheCountGoesOn) {
    ASSERT_EQ(play(R"([{"press": "INPUT_CLOSE"}, {"wait": 0.5}])"), PlayScriptRunner::kFinished);
    GestorCasa& casa = *GestorCasa::Instance();
    for (int i = 1; i <= 8; ++i) {
        casa.CogeDemon();
        // Nothing is stored for the first six figures. The seventh stores 7, and the eighth leaves
        // it at 7.
        EXPECT_EQ(game.settings().getInt("DemonCollected"), i >= 7 ? 7 : 0) << i;
    }
    const auto counts = played.named("demon_collected");
    ASSERT_EQ(counts.size(), 8u);
    // The running count is not capped like the stored one, so the event says 8 and the text reads
    // 8/7.
    EXPECT_EQ(counts.back().at("count"), 8);
    EXPECT_EQ(MenuHUD::Instance()->pistas->text(), "Demons: 8/7");
}

} // namespace
