/*
 * Plays the creature's kill from the moment it reaches the player until the player's death, and
 * checks the order and the times of what the game manager is told. A probe takes the manager's
 * place and records each call with the game time. The fixture leaves the creature walking on
 * patrol, so the test only has to raise the attack flag and let time run.
 */
#include "CreatureFixture.h"
#include "core/Salud.h"
#include "core/VeliPlayer.h"
#include "ai/JumpScare.h"
#include "core/GameGestorLink.h"
#include "support/LinkProbe.h"

namespace aitest {
namespace {

// The game manager as the kill sees it: when each call came, in game time.
struct GameGestorProbe : dusk::test::LinkProbe<GameGestorLink> {
    void prevCinematica() override { note("prevCinematica"); }
    void FadeNegro() override { note("FadeNegro"); }
    void MuestraIconos(bool mostrar) override { note(mostrar ? "MuestraIconos(true)" : "MuestraIconos(false)"); }
    void Muerto() override { note("Muerto"); }
    // Time is read from the runtime at the moment of the call, so entries stand in call order and
    // can be compared with the clip's event times.
    void note(const std::string& call) { calls.push_back({call, static_cast<float>(runtime().time().time())}); }

    struct Call {
        std::string name;
        float at;
    };
    std::vector<Call> calls;
};

class CreatureKillTest : public CreatureTest {
protected:
    // The manager and the player are created before SetupAI and the patrol. The ten frames give
    // the creature half a second of walking, so the later checks for a stopped agent at speed zero
    // show that the kill halted it.
    CreatureKillTest() {
        startCreature(0);
        game = runtime.createObject("GameGestor")->addComponent<GameGestorProbe>();
        dusk::SceneObject* player = runtime.createObject("Player");
        player->addComponent<veldrift::VeliPlayer>();
        player->addComponent<veldrift::Salud>();
        creature->SetupAI();
        creature->TransitionToState(creature->StPatrol);
        agent->setDestination({-4, 0, 4});
        frame(10);
    }
    std::vector<std::string> callNames() const {
        std::vector<std::string> names;
        for (const auto& c : game->calls) names.push_back(c.name);
        return names;
    }
    // Gives the first call of that name, or -1 if there was none. FadeNegro comes twice, so its
    // second time has to be read by index.
    float timeOf(const std::string& call) const {
        for (const auto& c : game->calls)
            if (c.name == call) return c.at;
        return -1.0f;
    }
    GameGestorProbe* game = nullptr;
};

// The attack clip lands at 0.8 s; 0.6 s later the screen goes black, and
// 1.8 s after that the creature is home and the player dies, once.
TEST_F(CreatureKillTest, TheKillRunsFromTheReachToTheRespawnOnTheClipsAndTheScaresClock) {
    creature->atacando = true;
    const float reached = static_cast<float>(runtime.time().time());
    frame();
    EXPECT_TRUE(creature->golpeando);
    EXPECT_FALSE(creature->aiActive);
    EXPECT_EQ(creature->currentState, creature->StCinema);
    EXPECT_TRUE(agent->isStopped());
    EXPECT_FLOAT_EQ(agent->speed(), 0.0f);
    EXPECT_EQ(callNames(), (std::vector<std::string>{"MuestraIconos(false)", "prevCinematica"}));

    // Four seconds leave room to spare: one frame, 0.8 s to the landing and 2.4 s to the death
    // make about 3.25 s.
    frame(static_cast<int>(4.0f / kFrame));

    EXPECT_EQ(callNames(), (std::vector<std::string>{"MuestraIconos(false)", "prevCinematica", "FadeNegro", "FadeNegro",
                                                     "Muerto"}))
        << "the clip's own dark, the sequence's, then the death";
    // The attack starts in the frame after the flag is raised, hence the extra kFrame before the
    // clip's 0.8 s.
    const float landed = reached + kFrame + 0.8f;
    EXPECT_NEAR(timeOf("Muerto") - landed, JumpScare::kBeforeBlack + JumpScare::kInBlack + veldrift::Salud::kBeforeDeath,
                3 * kFrame);
    // Entry 3 is the sequence's own fade; entry 2 is the one from the clip's event at 0.6 s.
    EXPECT_NEAR(game->calls[3].at - landed, JumpScare::kBeforeBlack, 2 * kFrame);
    EXPECT_FALSE(creature->golpeando || creature->atacando);
    EXPECT_TRUE(creature->aiActive);
    EXPECT_EQ(stance(), "Pose");
    EXPECT_LT(glm::distance(creature->transform().position(), creature->WayPointBase[0]->position()), 0.1f);
    EXPECT_FLOAT_EQ(creature->chaseTarget.x, creature->WayPointBase[0]->position().x);
}

} // namespace
} // namespace aitest
