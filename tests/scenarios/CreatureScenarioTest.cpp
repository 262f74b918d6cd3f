#include <gtest/gtest.h>

#include <algorithm>

#include "Game.h"
#include "HouseVisit.h"
#include "ScenarioOptions.h"
#include "ai/StateController.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace {

// The creature in the test house: baked onto the house's navigation mesh,
// reset as the enemy manager resets it each day, it walks its patrol.
class CreatureScenarioTest : public ::testing::Test {
protected:
    CreatureScenarioTest() {
        EXPECT_TRUE(game.loadScene("escenaDark"));
        visit.startDay();
        creature = game.runtime().find("/Ghoul")->getComponent<StateController>();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) game.runtime().frame(1.0f / 60.0f);
    }
    glm::vec3 at() const { return creature->transform().position(); }

    Game game{scenarioOptions("creature-scenario")};
    HouseVisit visit{game, [this](int n) { frames(n); }};
    StateController* creature = nullptr;
};

TEST_F(CreatureScenarioTest, TheCreatureWalksItsPatrolThroughTheHouse) {
    ASSERT_NE(creature, nullptr);
    // The player waits in the cellar, out of the creature's sight.
    visit.standAndLook({3.0f, -3.0f, 4.0f}, {3.0f, -2.0f, 6.0f});
    creature->SetupAI();
    frames(2);
    const glm::vec3 start = at();
    float furthest = 0.0f;
    for (int i = 0; i < 60 * 15; ++i) {
        frames(1);
        furthest = std::max(furthest, glm::distance(at(), start));
    }
    EXPECT_EQ(creature->currentState, creature->StPatrol);
    EXPECT_GT(furthest, 1.5f) << "it walks on along its waypoints";
}

} // namespace
