/*
 * Plays the game by script up to the first day, sounds a door beside the listener, and looks for
 * its caption in two places: the recorded events, which keep what was captioned, and the lines on
 * show, which empty again as captions fade.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayedGame.h"
#include "platform/audio/AudioManager.h"
#include "platform/scene/SceneObject.h"
#include "ui/SoundCaptions.h"

#include <glm/geometric.hpp>

namespace {

// Captions in the shipped game: a door heard from the player's left is
// named with its side and fades; switched off, nothing is captioned.
class CaptionsTest : public ::testing::Test {
protected:
    // The setting goes into the script ahead of the day's start. A failed ASSERT leaves only this
    // helper, and the calling test carries on.
    void playDay(int captions) {
        const std::string script = R"([{"set": {"Dificil": 0, "captions": )" + std::to_string(captions) +
                                   R"(}}, {"press": "INPUT_CLOSE"}, {"until": {"event": "day_started", "day": 1}, "timeout": 10}])";
        ASSERT_EQ(played.play(PlayScript::parse(script, "t")), PlayScriptRunner::kFinished)
            << played.runner().failure();
    }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) game.runtime().frame(1.0f / 60.0f);
    }
    // With forward (0, 0, 1) and up (0, 1, 0) the cross product is (-1, 0, 0), so the door sounds
    // three units to that side. The 0.1 seconds then run six frames for the caption to appear.
    void doorOnTheLeft() {
        dusk::AudioManager* audio = game.runtime().service<dusk::AudioManager>();
        const dusk::ListenerPose& ear = audio->listener();
        const glm::vec3 left = glm::cross(ear.forward, ear.up); // y up, z forward: forward x up points left
        audio->playAt("DoorOpen", ear.position + 3.0f * glm::normalize(left));
        seconds(0.1f);
    }
    // The event name is tested first, so term and direction are looked up only on captions.
    bool doorCaptioned(std::string_view direction) {
        return std::any_of(played.events.begin(), played.events.end(), [&](const auto& e) {
            return e.at("event") == "caption" && e.at("term") == "capDoor" && e.at("direction") == direction;
        });
    }
    std::vector<std::string> lines() {
        return game.runtime().findComponent<veldrift::SoundCaptions>()->shownLines();
    }

    // Must stay above game, which is bound to a reference taken from it.
    PlayedGame played{"captions"};
    Game& game = played.game();
};

TEST_F(CaptionsTest, ADoorOnTheLeftIsNamedWithItsSideAndFades) {
    playDay(1);
    doorOnTheLeft();
    EXPECT_TRUE(doorCaptioned("left"));
    const auto shown = lines();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "\u2190 A door"), shown.end());
    seconds(4.0f);
    const auto later = lines();
    EXPECT_EQ(std::find(later.begin(), later.end(), "\u2190 A door"), later.end()) << "faded after a few seconds";
}

TEST_F(CaptionsTest, SwitchedOffNothingIsCaptioned) {
    playDay(0);
    doorOnTheLeft();
    EXPECT_TRUE(played.named("caption").empty());
}

} // namespace
