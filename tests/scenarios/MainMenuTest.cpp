// The main menu on the real content: its start-up repairs of the stored
// settings, settings that outlive a restart, the live switch of language,
// a new game played from the menu into the house, and the rating request.
#include <gtest/gtest.h>

#include <map>
#include <variant>

#include "PlayedGame.h"
#include "core/GameSettings.h"
#include "game/GameGestor.h"
#include "platform/base/Log.h"
#include "platform/ui/Text.h"
#include "platform/window/ReviewService.h"
#include "ui/selectLanguage.h"

namespace {

using Stored = std::map<std::string, std::variant<int, float>>;

// The type held by each value picks the setter, so a case must write 1.0f for a float setting and
// 1 for an int. Saving puts the values in the file before the scene loads.
void store(dusk::SettingsStore& s, const Stored& values) {
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) s.setInt(key, *i);
        else s.setFloat(key, std::get<float>(value));
    }
    s.save();
}

// A missing object gives a text containing its path, so the failed comparison names what was not
// found. An object that is found must carry a Text.
std::string label(Game& game, const std::string& path) {
    dusk::SceneObject* o = game.runtime().find(path);
    return o != nullptr ? o->getComponent<dusk::ui::Text>()->text() : "<no " + path + ">";
}

// `before` is stored ahead of the menu's start; `after` lists only the keys the case is about, and
// others are not checked.
struct RepairCase {
    const char* name;
    Stored before;
    Stored after;
};

TEST(MainMenuTest, StartingTheMenuRepairsAndKeepsTheStoredSettings) {
    // The look speeds 1.9 and 2.0 lie on either side of the limit: the first is replaced by 10,
    // the second stays.
    const RepairCase cases[] = {
        {"fresh install", {},
         {{"volume", 1.0f}, {"Calidad", 0}, {"Dificil", 0}, {"OcultaHint", 1}, {"looksensitivity", 10.0f}}},
        {"volume always back to full", {{"volume", 0.3f}}, {{"volume", 1.0f}}},
        {"slow look raised", {{"looksensitivity", 1.9f}}, {{"looksensitivity", 10.0f}}},
        {"look of 2 kept", {{"looksensitivity", 2.0f}}, {{"looksensitivity", 2.0f}}},
        {"hints switched off stay off", {{"OcultaHint", 0}}, {{"OcultaHint", 0}}},
        {"difficulty and quality kept", {{"Dificil", 3}, {"Calidad", 1}}, {{"Dificil", 3}, {"Calidad", 1}}},
    };
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, with options named after it, so that the settings of one case
        // do not reach the next.
        Game game(scenarioOptions(std::string("menu-repair-") + c.name));
        store(game.settings(), c.before);
        ASSERT_TRUE(game.loadScene("MainMenu"));
        game.runtime().frame(1.0f / 60.0f);
        for (const auto& [key, value] : c.after) {
            // The fallback of -1 is not an expected value in any case, so a key that was never
            // written fails too.
            if (const int* i = std::get_if<int>(&value)) EXPECT_EQ(game.settings().getInt(key, -1), *i) << key;
            else EXPECT_FLOAT_EQ(game.settings().getFloat(key, -1.0f), std::get<float>(value)) << key;
        }
        // Quality 1 is the renderer's level 2, 0 its level 0.
        EXPECT_EQ(game.renderWorld().qualityLevel, game.settings().getInt("Calidad") == 1 ? 2 : 0);
    }
}

TEST(MainMenuTest, AStoredSettingOutlivesARestart) {
    // Both games use these same options. The inner block destroys the first game before the second
    // is made, so the values can only come from what was saved.
    const Game::Options options = scenarioOptions("menu-restart");
    {
        Game game(options);
        ASSERT_TRUE(game.loadScene("MainMenu"));
        GameSettings settings(game.runtime());
        settings.set(settings::looksensitivity, 7.5f);
        settings.set(settings::needTuto, 1);
        ASSERT_TRUE(settings.save());
    }
    Game again(options);
    ASSERT_TRUE(again.loadScene("MainMenu"));
    // Lets the menu's start-up repairs run before reading; 7.5 is above the limit of 2, so they
    // must leave it alone.
    again.runtime().frame(1.0f / 60.0f);
    const GameSettings settings(again.runtime());
    EXPECT_FLOAT_EQ(settings.get(settings::looksensitivity), 7.5f);
    EXPECT_EQ(settings.get(settings::needTuto), 1);
}

TEST(MainMenuTest, ALanguageButtonSwitchesEveryLabelAtOnceAndIsRemembered) {
    const Game::Options options = scenarioOptions("menu-language");
    const std::string newGame = "/MenuCanvas/Menu/PanelMain/NewGameButton/Text";
    const std::string level = "/MenuCanvas/Menu/PanelMision/Descrip/Text";
    {
        Game game(options);
        std::vector<nlohmann::json> changes;
        game.runtime().journal().listen([&](const dusk::Journal::Event& e) {
            if (e.at("event") == "setting_changed") changes.emplace_back(e);
        });
        ASSERT_TRUE(game.loadScene("MainMenu"));
        game.runtime().frame(1.0f / 60.0f);
        EXPECT_EQ(label(game, newGame), "New game");
        // Kept for comparison, since the description is only required to change and not to match a
        // given text.
        const std::string englishLevel = label(game, level);
        auto* spanish = game.runtime().find("/MenuCanvas/Menu/PanelCredits/Spanish")->getComponent<selectLanguage>();
        // No frame runs between this call and the label checks, so the labels must change within
        // the call itself.
        spanish->CambiaLng("Spanish");
        EXPECT_EQ(label(game, newGame), "Nueva partida");
        EXPECT_NE(label(game, level), englishLevel) << "the difficulty's description follows the language too";
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(changes.back().at("key"), "language");
        EXPECT_EQ(changes.back().at("value"), "Spanish");
    }
    Game again(options);
    ASSERT_TRUE(again.loadScene("MainMenu"));
    // Read straight after loading, with no frame run: the stored language applies from the start.
    EXPECT_EQ(label(again, newGame), "Nueva partida");
}

TEST(MainMenuTest, ANewGameAtLevelTwoLoadsTheHouseWithItsProgressAndStartsDayOne) {
    PlayedGame played("menu-new-game");
    ASSERT_EQ(played.play(PlayedGame::script("new_game.json")), PlayScriptRunner::kFinished) << played.runner().failure();

    std::vector<int> percents;
    for (const auto& e : played.named("scene_loading")) percents.push_back(e.at("percent").get<int>());
    // With three or more values the middle one is neither the first nor the last, which the check
    // for real progress below relies on: 0, 40, 100 gives 40.
    ASSERT_GE(percents.size(), 3u);
    EXPECT_EQ(percents.front(), 0);
    // Sorted and without equal neighbours together mean strictly rising: 0, 40, 40, 100 would pass
    // the first check and fail the second.
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_TRUE(std::adjacent_find(percents.begin(), percents.end()) == percents.end()) << "each percent is told once";
    EXPECT_GT(percents[percents.size() / 2], 0);
    EXPECT_LT(percents[percents.size() / 2], 100);

    EXPECT_EQ(played.values("scene_loaded", "scene"), (std::vector<std::string>{"MainMenu", "escenaDark"}));
    const auto days = played.named("day_started");
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].at("difficulty"), 2);
    // Saved before the house loads: a fresh read of the file has it.
    EXPECT_EQ(dusk::SettingsStore(played.game().settings().path()).getInt("Dificil"), 2);
}

TEST(MainMenuTest, TheRateButtonOpensTheConfiguredStorePageOnlyAsARecordedRequest) {
    Game game(scenarioOptions("menu-rate"));
    ASSERT_TRUE(game.loadScene("escenaDark"));
    GameGestor* gestor = game.runtime().findComponent<GameGestor>();
    ASSERT_NE(gestor, nullptr);
    gestor->Rateanos();
    gestor->Rateanos();
    // The request is not finished within the call, so a few frames carry it through to the page
    // being asked for.
    for (int i = 0; i < 5; ++i) game.runtime().frame(1.0f / 60.0f);
    const auto* pages = game.runtime().service<dusk::WebPages>();
    // Guards the comparison below, which an empty address on both sides could also satisfy.
    ASSERT_FALSE(pages->storePage.empty());
    EXPECT_EQ(game.application().urlsAsked, (std::vector<std::string>{pages->storePage, pages->storePage}))
        << "two presses, two requests";
}

// The review service refusing the request: the flow is never launched.
class RefusingReview : public dusk::ReviewService {
public:
    // The request comes back already done and with a non-zero error, so the caller meets the
    // refusal the first time it looks.
    std::shared_ptr<dusk::ReviewRequest> requestReviewFlow() override {
        auto r = std::make_shared<dusk::ReviewRequest>();
        r->done = true;
        r->error = 7;
        return r;
    }
    // This step would succeed, so a count of 0 can only mean that the caller stopped after the
    // refused request.
    std::shared_ptr<dusk::ReviewStep> launchReviewFlow(const dusk::ReviewTicket&) override {
        ++launches;
        return std::make_shared<dusk::ReviewStep>(dusk::ReviewStep{true, 0});
    }
    int launches = 0;
};

TEST(MainMenuTest, AFailedRatingRequestNeverLaunchesTheFlow) {
    Game game(scenarioOptions("menu-rate-refused"));
    ASSERT_TRUE(game.loadScene("escenaDark"));
    RefusingReview refusing;
    // Put in place after the scene has loaded but before the button is used, so the request goes
    // to this service.
    game.runtime().setService<dusk::ReviewService>(&refusing);
    dusk::LogCapture log;
    game.runtime().findComponent<GameGestor>()->Rateanos();
    for (int i = 0; i < 5; ++i) game.runtime().frame(1.0f / 60.0f);
    EXPECT_EQ(refusing.launches, 0);
    // Matched exactly as the game logs it, spelling included; changing the message there breaks
    // this check.
    EXPECT_TRUE(log.contains("error solcitando"));
    // A refused request does not fall back to opening the store page either.
    EXPECT_TRUE(game.application().urlsAsked.empty());
}

} // namespace
