/*
 * Plays the shipped house to check when the study's wardrobe hides the player from the creature.
 * Each test runs a script that walks to the wardrobe and tries to climb in, then reads the emitted
 * events, the player's layer and the dock's state. The first test also runs two minutes more,
 * while seconds() records how close the creature comes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayedGame.h"
#include "ai/StateController.h"
#include "core/VeliPlayer.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace {

// The study's wardrobe in the shipped house, hidden in as a player would.
class HidingTest : public ::testing::Test {
protected:
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) {
            game.runtime().frame(1.0f / 60.0f);
            // Measured after each frame, so a short pass is not missed. Frames run by a script are
            // not measured, only those run here.
            nearest = std::min(nearest, glm::distance(creature()->transform().position(), feet()));
        }
    }
    StateController* creature() { return game.runtime().find("/Ghoul")->getComponent<StateController>(); }
    glm::vec3 feet() { return veldrift::VeliPlayer::Instance()->Pies->position(); }
    int playerLayer() { return veldrift::VeliPlayer::Instance()->object().layer(); }

    PlayedGame played{"hiding"};
    Game& game = played.game();
    // Starts far above any distance in the house, so the first measured frame replaces it.
    float nearest = 1e9f;
};

TEST_F(HidingTest, AboveTheLowestLevelThePlayerHiddenInTheWardrobeIsNotCaughtWhileTheCreaturePasses) {
    ASSERT_EQ(played.play(PlayedGame::script("wardrobe.json")), PlayScriptRunner::kFinished) << played.runner().failure();
    EXPECT_EQ(playerLayer(), 0) << "hidden from the creature's sight";
    seconds(120.0f);
    EXPECT_TRUE(played.named("player_died").empty());
    EXPECT_EQ(played.named("player_hidden").size(), 1u);
    // Without this the test could pass because the creature never came near.
    EXPECT_LT(nearest, 4.5f) << "its round passes the study";
    const auto states = played.values("creature_state", "state");
    // The states cover the script as well as the two minutes, so a chase before the hiding would
    // fail too.
    EXPECT_EQ(std::count(states.begin(), states.end(), "Chase"), 0);
}

TEST_F(HidingTest, OnTheLowestLevelTheWardrobeGivesNoCover) {
    ASSERT_EQ(played.play(PlayScript::parse(R"([{"set": {"Dificil": 0}}, {"press": "INPUT_CLOSE"},
        {"until": {"event": "day_started", "day": 1}, "timeout": 10},
        {"walk_to": [-2.6, 0, -1.3], "timeout": 20}, {"look": [90, 15]}, {"press": "INPUT_INTERACT"}, {"wait": 2}])", "t")),
              PlayScriptRunner::kFinished)
        << played.runner().failure();
    // After the 2 s wait the climb may still be under way or already finished, and either shows
    // that the dock accepted the player.
    EXPECT_TRUE(veldrift::InteractionManagerScript::Instance()->dockingInProgress ||
                game.runtime().find("/House/Wardrobe/Front")->getComponent<veldrift::InteractableDockScript>()->occupied)
        << "the player climbs in";
    // The layer is 0 here just as it is for a hidden player, so the missing event is what tells
    // the two cases apart.
    EXPECT_TRUE(played.named("player_hidden").empty());
    EXPECT_EQ(playerLayer(), 0) << "docked, as any dock puts the player";
}

// The player steps into view, waits for the chase and only then goes to the wardrobe. Standing
// place and view are those of the test above, where the same press docks the player, so the
// refusal comes from the chase and not from a press that missed.
TEST_F(HidingTest, OnceTheCreatureHasSeenThePlayerHidingIsRefused) {
    ASSERT_EQ(played.play(PlayScript::parse(R"([{"set": {"Dificil": 1}}, {"press": "INPUT_CLOSE"},
        {"until": {"event": "day_started", "day": 1}, "timeout": 10},
        {"walk_to": [-1.9, 0, 1.45], "timeout": 20},
        {"until": {"event": "creature_state", "state": "Chase"}, "timeout": 20},
        {"walk_to": [-2.6, 0, -1.3], "timeout": 20}, {"look": [90, 15]}, {"press": "INPUT_INTERACT"},
        {"until": {"event": "message", "term": "notHide"}, "timeout": 1}])", "t")),
              PlayScriptRunner::kFinished)
        << played.runner().failure();
    EXPECT_FALSE(game.runtime().find("/House/Wardrobe/Front")->getComponent<veldrift::InteractableDockScript>()->occupied);
    EXPECT_TRUE(played.named("player_hidden").empty());
}

} // namespace
