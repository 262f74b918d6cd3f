#include <gtest/gtest.h>

#include "PlayedGame.h"
#include "core/CamController.h"
#include "platform/audio/AudioManager.h"
#include "platform/render/Camera.h"

namespace {

// Options changed during play (as the options screen stores them) apply at
// once in the shipped game.
TEST(OptionsTest, ChangedOptionsApplyAtOnce) {
    PlayedGame played("options");
    ASSERT_EQ(played.play(PlayScript::parse(R"([{"set": {"Dificil": 0}}, {"press": "INPUT_CLOSE"},
        {"until": {"event": "day_started", "day": 1}, "timeout": 10},
        {"set": {"fieldOfView": 75, "invertY": 1, "musicVolume": 0.25, "effectsVolume": 0.5, "interfaceVolume": 0}},
        {"hold": ["INPUT_MOUSELOOKY", -1.0], "for": 0.25}])", "t")),
              PlayScriptRunner::kFinished)
        << played.runner().failure();
    const veldrift::CamController* cam = veldrift::CamController::Instance();
    EXPECT_FLOAT_EQ(cam->mCamera->fieldOfView, 75.0f);
    EXPECT_GT(cam->desiredY, 20.0f) << "with the view inverted, the stick pushed up looks down";
    const auto* audio = played.game().runtime().service<dusk::AudioManager>();
    EXPECT_FLOAT_EQ(audio->busVolume(dusk::SoundBus::Music), 0.25f);
    EXPECT_FLOAT_EQ(audio->busVolume(dusk::SoundBus::Effects), 0.5f);
    EXPECT_FLOAT_EQ(audio->busVolume(dusk::SoundBus::Interface), 0.0f);
}

} // namespace

namespace {

// The screen reached as a player reaches it: Escape opens the pause menu,
// its "Controls and comfort" button the options screen, whose comfort page
// switches the look's inversion.
TEST(OptionsTest, TheComfortPageIsReachedFromThePauseMenuAndStoresASwitch) {
    PlayedGame played("options-screen");
    ASSERT_EQ(played.play(PlayScript::parse(R"([{"set": {"Dificil": 0}}, {"press": "INPUT_CLOSE"},
        {"until": {"event": "day_started", "day": 1}, "timeout": 10},
        {"press": "INPUT_MENU"}, {"until": {"event": "menu", "name": "pause", "open": true}, "timeout": 1},
        {"tap": [640, 265]}, {"until": {"event": "menu", "name": "options", "open": true}, "timeout": 1},
        {"tap": [640, 661]}, {"wait": 0.2}, {"tap": [505, 590]}, {"wait": 0.2}])", "t")),
              PlayScriptRunner::kFinished)
        << played.runner().failure();
    EXPECT_EQ(played.game().runtime().settings()->getInt("invertY"), 1);
}

} // namespace
