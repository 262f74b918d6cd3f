#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game.h"
#include "HouseVisit.h"
#include "ScenarioOptions.h"
#include "ai/State.h"
#include "ai/StateController.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/OffMeshLink.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace {

// The enemy manager's ear, until the game has its enemy manager: a noise's
// place goes straight to the creature.
struct GestorIA : dusk::Component {
    DUSK_COMPONENT(GestorIA)
    static void describe(dusk::TypeBuilder<GestorIA>& t) { t.operation("Investigando", &GestorIA::Investigando); }
    void Investigando(const std::string& where) {
        heard.push_back(where);
        dusk::SceneObject* noise = runtime().find(where);
        dusk::SceneObject* creature = runtime().find("/Ghoul");
        if (noise != nullptr && creature != nullptr) creature->getComponent<StateController>()->Investiga(noise->transform());
    }
    std::vector<std::string> heard;
};

Game::Options withEar() {
    Game::Options options = scenarioOptions("creature-scenario");
    options.moreComponents = [](dusk::ComponentRegistry& registry) { registry.add<GestorIA>(); };
    return options;
}

// The creature in the test house on the second level, where it looks for
// the player: baked onto the house's navigation mesh, reset as each day
// resets it, it walks its patrol over floors and ceilings.
class CreatureScenarioTest : public ::testing::Test {
protected:
    static constexpr int kFps = 60;

    CreatureScenarioTest() {
        game.settings().setInt("Dificil", 1);
        EXPECT_TRUE(game.loadScene("escenaDark"));
        ear = game.runtime().createObject("GestorIA")->addComponent<GestorIA>();
        visit.startDay();
        creature = game.runtime().find("/Ghoul")->getComponent<StateController>();
        agent = creature->agent.get();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) game.runtime().frame(1.0f / kFps);
    }
    // Frames until `done` holds, at most `seconds` of play; whether it did.
    bool playUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * kFps); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    glm::vec3 at() const { return creature->transform().position(); }
    // Landed and walking on: the jump's cinema state is over.
    bool landed() const { return creature->currentState != creature->StCinema && !creature->navegandoLink; }
    bool onCeiling() const { return creature->invertido && agent->network() == dusk::NavNetwork::Ceiling && landed(); }
    bool onFloor() const { return !creature->invertido && agent->network() == dusk::NavNetwork::Floor && landed(); }
    dusk::SceneObject* find(const char* path) { return game.runtime().find(path); }

    Game game{withEar()};
    HouseVisit visit{game, [this](int n) { frames(n); }};
    GestorIA* ear = nullptr;
    StateController* creature = nullptr;
    dusk::NavMeshAgent* agent = nullptr;
};

TEST_F(CreatureScenarioTest, ItClimbsToTheCeilingHearsTheThrownMugDropsToItAndChasesThePlayer) {
    ASSERT_NE(creature, nullptr);
    // The player waits in the bathroom, its door pushed to, out of the creature's sight.
    visit.standAndLook({-4.5f, 0.0f, 6.0f}, {-5.5f, 1.0f, 6.0f});
    creature->SetupAI();
    frames(2);
    EXPECT_TRUE(onFloor()) << "on this level the day starts on the floor";

    // Home, the hall, then up to the living room's ceiling.
    ASSERT_TRUE(playUntil([&] { return onCeiling(); }, 60.0f)) << "state " << creature->currentState->name;
    EXPECT_GT(at().y, 2.0f);
    EXPECT_FALSE(creature->navTunel->activated()) << "the ways up close behind it";
    EXPECT_EQ(creature->currentState, creature->StPatrol);
    frames(kFps);

    // The player takes the mug from the kitchen table and throws it onto the tiles.
    const glm::vec3 table = find("/Props/Mug")->transform().position();
    const glm::vec3 stand{2.2f, 0.0f, 5.6f};
    visit.standAndLook(stand, table);
    visit.press("Interact");
    ASSERT_NE(veldrift::InteractionManagerScript::Instance()->getHeldObject(), nullptr);
    visit.standAndLook(stand, {2.2f, 0.3f, 8.0f});
    visit.press("Drop");
    ASSERT_TRUE(playUntil([&] { return !ear->heard.empty(); }, 3.0f)) << "the mug rang on the kitchen tiles";
    EXPECT_EQ(ear->heard.front(), "/Mug");
    EXPECT_EQ(creature->currentState, creature->StInvest);

    // Down from the ceiling and on toward the noise, where the player stands.
    const glm::vec3 mug = find("/Mug")->transform().position();
    const float before = glm::distance(at(), mug);
    ASSERT_TRUE(playUntil([&] { return onFloor(); }, 30.0f));
    EXPECT_TRUE(creature->navTunel->activated()) << "back on the floor the ways up open";
    ASSERT_TRUE(playUntil([&] { return creature->currentState == creature->StChase; }, 30.0f))
        << "state " << creature->currentState->name << " at (" << at().x << ", " << at().z << ")";
    EXPECT_LT(glm::distance(at(), mug), before);
    EXPECT_TRUE(creature->playerDetected);
    EXPECT_FLOAT_EQ(agent->speed(), creature->enemyStats->runSpeed);
    EXPECT_EQ(game.audio().currentMusic(), "Chase");
}

} // namespace
