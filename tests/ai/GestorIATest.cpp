/*
 * Drives the enemy manager through its link and checks how the creature reacts: when hiding is
 * allowed, which noises are ignored, and how the listening pause is timed. The fixture starts the
 * creature and the party, runs one frame, and gathers the journal's creature_heard events, so a
 * test can tell a noise that was taken up from one that was dropped.
 */
#include "CreatureFixture.h"
#include "ai/GestorIA.h"
#include "core/GestorIALink.h"

namespace aitest {
namespace {

// The enemy manager in the creature's scene, reached as the game reaches it.
class GestorIATest : public CreatureTest {
protected:
    GestorIATest() {
        // The listener is in place before the creature starts, so no event is missed. Other kinds
        // of event are left out, which lets the tests compare the size of heard directly.
        runtime.journal().listen([this](const dusk::Journal::Event& e) {
            if (e.at("event") == "creature_heard") heard.push_back(e);
        });
        startCreature(0);
        runtime.link<GestorIALink>().StartParty();
        frame();
    }
    GestorIALink& gestor() { return runtime.link<GestorIALink>(); }
    dusk::Transform& point(const char* path) { return runtime.find(path)->transform(); }

    std::vector<dusk::Journal::Event> heard;
};

TEST_F(GestorIATest, ThePlayerMayNotHideUntilTheCreatureHasLostThem) {
    ASSERT_NE(GestorIA::Instance(), nullptr);
    EXPECT_FALSE(gestor().PuedeEsconderse());
    gestor().PierdePlayer();
    EXPECT_TRUE(gestor().PuedeEsconderse());
    EXPECT_EQ(creature->lookRange, 0) << "blind while the player hides";
    EXPECT_EQ(creature->currentState, creature->StPose);
}

TEST_F(GestorIATest, ANoiseIsIgnoredInTheCinemaStateAndOnALink) {
    struct Case {
        const char* what;
        bool cinema;
        bool onLink;
    };
    for (const Case c : {Case{"cinema", true, false}, Case{"link", false, true}}) {
        SCOPED_TRACE(c.what);
        creature->TransitionToState(c.cinema ? creature->StCinema : creature->StPatrol);
        creature->navegandoLink = c.onLink;
        // Comparing with the state held just before the noise serves both cases, whichever state
        // they begin in.
        State* before = creature->currentState;
        gestor().Investigando(point("/Waypoints/Far"));
        EXPECT_EQ(creature->currentState, before);
        EXPECT_FALSE(creature->pointInvest);
        EXPECT_TRUE(heard.empty()) << "an ignored noise is not journaled";
        // Cleared so that the link flag does not carry over to a following case on the same
        // creature.
        creature->navegandoLink = false;
    }
}

// The creature stops to listen a second, then walks to the noise; a second
// noise in that pause turns it at once, and the first noise's second still
// ends the pause.
TEST_F(GestorIATest, ANoiseStopsTheCreatureToListenAndASecondOneRetargetsAtOnce) {
    gestor().Investigando(point("/Waypoints/Far"));
    EXPECT_EQ(creature->currentState, creature->StInvest);
    EXPECT_EQ(stance(), "Pose") << "from the next pose step";
    EXPECT_TRUE(agent->isStopped());
    EXPECT_FLOAT_EQ(agent->speed(), 0.0f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0].at("x").get<float>(), -4.0f);
    EXPECT_FLOAT_EQ(heard[0].at("z").get<float>(), 4.0f);

    frame(10);  // half of the pause
    // The second noise changes the target at once but doesn't restart the pause. At 0.05 s a
    // frame, the first second ends after 20 frames: at 10 + 9 = 19 the agent is still stopped, and
    // at 21 it walks. A restarted pause would last until frame 30.
    gestor().Investigando(point("/Waypoints/Back"));
    EXPECT_EQ(creature->pointInvest.get(), &point("/Waypoints/Back"));
    EXPECT_NEAR(glm::distance(agent->destination(), point("/Waypoints/Back").position()), 0.0f, 0.1f);
    EXPECT_EQ(heard.size(), 2u);

    frame(9);
    EXPECT_TRUE(agent->isStopped()) << "still listening";
    frame(2);
    EXPECT_FALSE(agent->isStopped()) << "the first noise's second is up";
    EXPECT_FLOAT_EQ(agent->speed(), creature->enemyStats->walkSpeed);
    EXPECT_EQ(stance(), "Walk");
}

} // namespace
} // namespace aitest
