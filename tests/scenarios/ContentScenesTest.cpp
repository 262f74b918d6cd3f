#include <gtest/gtest.h>

#include "Game.h"
#include "ScenarioOptions.h"
#include "core/InputManager.h"
#include "core/PlayerStart.h"
#include "core/VelCore.h"
#include "core/VeliPlayer.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneLoader.h"

namespace {

// Managers the game scene does not have yet; the interaction manager logs
// their absence as errors, which is what it should do.
bool isAMissingManager(const std::string& line) {
    return line.find(":: There is no Menu present in your scene.") != std::string::npos;
}

// Every scene the game ships must load: a broken reference or field in
// content fails here, not in front of a player.
TEST(ContentScenesTest, EverySceneInContentLoads) {
    int scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dusk::SceneLoader::contentRoot() / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        Game game(scenarioOptions("content-scenes"));
        dusk::LogCapture log;
        EXPECT_TRUE(game.loadScene(entry.path().stem().string())) << entry.path();
        for (const auto& line : log.lines()) {
            if (isAMissingManager(line.text)) continue;
            EXPECT_NE(line.level, dusk::LogLevel::Error) << entry.path() << ": " << line.text;
        }
        ++scenes;
    }
    EXPECT_GT(scenes, 0);
}

TEST(ContentScenesTest, TheGameSceneStartsThePlayerAtTheDayStart) {
    Game game(scenarioOptions("day-start"));
    ASSERT_TRUE(game.loadScene("escenaDark"));
    for (int i = 0; i < 5; ++i) game.runtime().frame(1.0f / 60.0f);
    ASSERT_NE(veldrift::VeliPlayer::Instance(), nullptr);
    ASSERT_NE(veldrift::InputManager::Instance(), nullptr);
    const auto* core = veldrift::VelCore::Instance();
    ASSERT_NE(core, nullptr);
    // Placed on the start point, then standing on the floor under it.
    const glm::vec3 at = veldrift::VeliPlayer::Instance()->transform().position();
    const glm::vec3 start = core->puntoIni->posInicial->position();
    EXPECT_FLOAT_EQ(at.x, start.x);
    EXPECT_FLOAT_EQ(at.z, start.z);
    EXPECT_NEAR(at.y, start.y, 0.1f);
    EXPECT_EQ(veldrift::VeliPlayer::Instance()->object().layer(), 10);
}

} // namespace
