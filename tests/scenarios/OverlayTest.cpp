/*
 * Runs the shipped game scene headless past its intro, then checks what is drawn over play: the
 * window offered at death and the cinema bars. Each test calls begin() first, because play() loads
 * the scene that gestor(), hud() and find() look into. From there the tests act on the game's own
 * objects, step time with seconds(), and read the outcome from those objects and from the journal
 * events kept in played.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayedGame.h"
#include "game/GameGestor.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "ui/BandasCine.h"
#include "ui/MenuHUD.h"

namespace {

// The overlay canvas of the shipped game scene, once the first day has begun.
class OverlayTest : public ::testing::Test {
protected:
    void begin() {
        ASSERT_EQ(played.play(PlayScript::parse(R"([{"press": "INPUT_CLOSE"}, {"until": {"event": "day_started"}, "timeout": 10}])", "t")),
                  PlayScriptRunner::kFinished);
        // The intro's own events, day_started among them, are dropped so that later counts start
        // from nothing.
        played.events.clear();
    }
    void seconds(float s) {
        // The cast drops a part frame; seconds(0.5f) runs 30 frames.
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) game.runtime().frame(1.0f / 60.0f);
    }
    void tap(const std::string& path) {
        dusk::ui::UiDriver driver(game.runtime(), *game.runtime().service<dusk::ui::UiEventSystem>());
        ASSERT_TRUE(driver.tap(path)) << path;
        seconds(0.05f);
    }
    std::vector<std::string> windows() {
        std::vector<std::string> out;
        for (const auto& e : played.named("menu"))
            out.push_back(e.at("name").get<std::string>() + (e.at("open").get<bool>() ? " open" : " closed"));
        return out;
    }
    GameGestor& gestor() { return *GameGestor::Instance(); }
    MenuHUD& hud() { return *MenuHUD::Instance(); }

    PlayedGame played{"overlay"};
    // Bound from played, so it has to be declared after it.
    Game& game = played.game();
};

TEST_F(OverlayTest, TheContinueWindowsChoicesGoOnToDaySixOrToTheGameOverFilm) {
    const struct {
        const char* button;
        const char* outcome;
        std::vector<std::string> windows;
    } rows[] = {
        {"Yes", "day_started", {"continue open", "continue closed"}},
        // Refused, the game-over film begins; its end brings the game-over window.
        {"No", "cinematic", {"continue open", "continue closed"}},
    };
    begin();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        // Both rows share one game, so the day and the used-continue flag are set again before
        // each death.
        gestor().partida = 5;
        gestor().usadoContinue = false;
        played.events.clear();
        gestor().Muerto();
        seconds(0.1f);
        ASSERT_TRUE(hud().wdContinue->activeSelf());
        tap(std::string("/MenuHud/WdContinue/") + row.button);
        seconds(gestor().timeFade + 0.3f);
        EXPECT_FALSE(hud().wdContinue->activeSelf());
        ASSERT_EQ(played.named(row.outcome).size(), 1u);
        EXPECT_EQ(windows(), row.windows);
    }
    // Events were last cleared in the "No" row, so this covers only the time since the refusal.
    // That row has to come last: its film is still running here.
    EXPECT_EQ(played.named("day_started").size(), 0u);
    // Waits at most 90 s of game time, 5400 frames, and stops early once game_over is in the
    // journal.
    for (int i = 0; i < 90 * 60 && played.named("game_over").empty(); ++i) game.runtime().frame(1.0f / 60.0f);
    seconds(0.5f);
    EXPECT_TRUE(hud().wdGameOver->activeSelf()) << "the film's end brings the window";
    EXPECT_TRUE(hud().botonAMenu->activeSelf()) << "the way back to the main menu";
    EXPECT_EQ(hud().msgFinal->text(), "There are no days left.");
}

TEST_F(OverlayTest, TheLetterboxSlidesInInASecondAndOutFromWhereverItIs) {
    begin();
    BandasCine& bars = *game.runtime().find("/LetterBox")->getComponent<BandasCine>();
    dusk::ui::RectTransform& top = *bars.topBox;
    const float home = top.anchoredPosition.y;
    bars.moveInLetterBox();
    seconds(0.5f);
    EXPECT_EQ(bars.state(), BandasCine::MOVING_IN);
    // Half of the one-second slide covers half of the 125 units. The 2.5 allowed is a little more
    // than one frame's travel, 125 / 60 = 2.1.
    EXPECT_NEAR(top.anchoredPosition.y, home - 62.5f, 2.5f);
    seconds(0.55f);
    EXPECT_EQ(bars.state(), BandasCine::IN);
    EXPECT_FLOAT_EQ(top.anchoredPosition.y, home - 125.0f);

    bars.moveInLetterBox();
    seconds(0.2f);
    bars.moveOutLetterBox(); // snaps to the shown place, then slides home
    // No frame runs in between, so the jump to the fully-in place happens inside
    // moveOutLetterBox() itself, 0.2 s into the slide.
    EXPECT_FLOAT_EQ(top.anchoredPosition.y, home - 125.0f);
    seconds(1.05f);
    EXPECT_EQ(bars.state(), BandasCine::OUT);
    EXPECT_FLOAT_EQ(top.anchoredPosition.y, home);
    EXPECT_FALSE(bars.myCanvas->activeSelf());
}

TEST_F(OverlayTest, ACutsceneBringsTheBarsAndTakesThemAway) {
    begin();
    BandasCine& bars = *game.runtime().find("/LetterBox")->getComponent<BandasCine>();
    gestor().IniciCutScn();
    EXPECT_EQ(bars.state(), BandasCine::MOVING_IN);
    seconds(1.1f);
    gestor().FinCutScene();
    EXPECT_EQ(bars.state(), BandasCine::MOVING_OUT);
}

} // namespace
