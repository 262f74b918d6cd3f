/*
 * Sends the creature over the links between the two floors and checks state, body, agent and time
 * scale at each stage of the crossing. Most cases start the creature, prepare the link or body and
 * call walkThrough, which returns on the frame the creature takes the link. A jump then holds in
 * the cinema state until the test calls Viajando, and framesUntilLanded waits for the former state
 * to return. A link tagged as a tunnel skips all that and is crossed by the agent. The last two
 * cases use no link helper and test path searches and the stuck recovery.
 */
#include "CreatureFixture.h"
#include "platform/base/Log.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/NavWorld.h"
#include "platform/nav/OffMeshLink.h"
#include "platform/scene/Transform.h"

// The creature crossing between its networks: the jump links up to the
// ceiling and down to the floor, the tunnel it crawls, path requests and
// the stuck recovery.
namespace aitest {
namespace {

class CreatureLinkTest : public CreatureTest {
protected:
    // Patrolling on the floor, fast, toward `target` with only `link` open.
    void walkThrough(dusk::OffMeshLink& link, const glm::vec3& target) {
        // The links are switched before the destination is set, so the route is searched with a
        // single way across. That forces detours: from (2, 0, 2) to (-8, 0, 9.5) the link at x =
        // -6 would be far shorter, but with it closed the path must go by x = 6.
        creature->SetupAI();
        creature->TransitionToState(creature->StPatrol);
        for (dusk::OffMeshLink* each : {creature->navTunel.get(), creature->navTunel2.get()}) {
            each->setActivated(each == &link);
        }
        agent->setSpeed(8.0f);
        ASSERT_TRUE(agent->setDestination(target));
        // The wait ends after 200 frames, 10 s, so a creature that misses the link fails the
        // assertion below and does not hang the test.
        for (int i = 0; i < 200 && !creature->navegandoLink; ++i) frame();
        ASSERT_TRUE(creature->navegandoLink) << "the creature reached the link";
    }
    // Frames until the state is back from the jump; the frames it took.
    int framesUntilLanded(int limit) {
        // Returns 0 if the creature is not in the cinema state to begin with. A result equal to
        // the limit can mean that it never came back, so callers also check the state afterwards.
        int n = 0;
        while (creature->currentState == creature->StCinema && n < limit) {
            frame();
            ++n;
        }
        return n;
    }
    float timeScale() { return runtime.time().timeScale(); }
    glm::vec3 dollAt() { return creature->doll->transform().localPosition(); }
};

// Follows one leap in stages: taken over on the link, waiting, in the air, landed, and back on
// patrol. The frame counts between the checks are chosen to fall inside each stage, so a change in
// the jump's timing has to be matched here.
TEST_F(CreatureLinkTest, ACeilingLinkIsTakenOverAndJumpedEndingUpsideDownWithTheWayDownClosed) {
    startCreature(0);
    walkThrough(*creature->navTunel, {-8, 0, 9.5f});
    const glm::vec3 takeOff = creature->transform().position();

    EXPECT_EQ(creature->currentState, creature->StCinema);
    EXPECT_EQ(creature->prevState, creature->StPatrol);
    EXPECT_TRUE(creature->isBusy);
    EXPECT_TRUE(creature->invertido) << "upside down before the body moves";
    EXPECT_FALSE(creature->navTunel->activated());
    EXPECT_FALSE(creature->navTunel2->activated());
    EXPECT_EQ(stance(), "JumpUp");
    EXPECT_FALSE(animator->GetBool("Suelo"));
    EXPECT_NEAR(glm::distance(creature->endPos, glm::vec3(6, 0, 8.5f)), 0.0f, 0.3f);
    EXPECT_EQ(creature->initPos, takeOff);

    frame(10);
    EXPECT_EQ(creature->transform().position(), takeOff) << "it waits on the link for the jump clip";

    // The test makes this call itself to begin the flight. Ten frames later, at 0.5 s, the body
    // must be at least half a unit away from either end, which shows that it glides and does not
    // snap across.
    creature->Viajando();
    frame(10);
    EXPECT_FALSE(agent->enabled()) << "the jump moves the body, not the agent";
    const glm::vec3 midway = creature->transform().position();
    EXPECT_GT(midway.z, takeOff.z + 0.5f);
    EXPECT_LT(midway.z, creature->endPos.z - 0.5f);

    // With these 12 frames the flight has had 22 in all, or 1.1 s, enough for the agent to be back
    // in charge while the state still waits for the landing.
    frame(12);
    EXPECT_TRUE(agent->enabled());
    EXPECT_FALSE(agent->isOnOffMeshLink());
    EXPECT_EQ(playsOf("jump12"), 1u);
    EXPECT_EQ(creature->currentState, creature->StCinema) << "the landing settles first";

    EXPECT_LE(framesUntilLanded(12), 11);
    EXPECT_EQ(creature->currentState, creature->StPatrol);
    EXPECT_FLOAT_EQ(agent->speed(), creature->enemyStats->walkSpeed);
    EXPECT_FALSE(creature->navegandoLink);
    // The busy flag outlasts the return to patrol; it is clear only after the further 45 frames
    // below.
    EXPECT_TRUE(creature->isBusy);
    frame(5);
    EXPECT_LT(creature->transform().up().y, -0.9f) << "walking on hangs it from the ceiling";
    EXPECT_GT(creature->transform().position().z, 7.5f);
    frame(40);
    EXPECT_FALSE(creature->isBusy);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(CreatureLinkTest, AFloorLinkDropsInSlowMotionRestoringTheBodyAndThenTheTimeScale) {
    startCreature(0);
    creature->camaralenta = true;
    creature->invertido = true;  // as if hanging from the ceiling
    const glm::vec3 authored = dollAt();
    // The body is lowered by 0.4 by hand, as a hanging creature's would be. The check at the end
    // compares with the authored place exactly, so the drop must put back the stored position.
    creature->doll->transform().setLocalPosition(authored - glm::vec3(0, 0.4f, 0));
    walkThrough(*creature->navTunel2, {8, 0, 9.5f});

    EXPECT_FALSE(creature->invertido);
    EXPECT_TRUE(creature->navTunel->activated()) << "on the floor both ways up open again";
    EXPECT_TRUE(creature->navTunel2->activated());
    EXPECT_EQ(stance(), "JumpDown");
    EXPECT_TRUE(animator->GetBool("Suelo"));
    EXPECT_FLOAT_EQ(timeScale(), 0.2f);
    EXPECT_NEAR(glm::distance(creature->endPos, creature->data.endPos + glm::vec3(0, agent->baseOffset(), 0)), 0.0f, 1e-5f);

    creature->Viajando();
    // At a time scale of 0.2 a frame moves the game on by 0.01 s, so 1.5 s of game time takes
    // about 150 frames. A drop that ignored the slow motion would need about 30 and fail the check
    // for more than 100.
    const int frames = framesUntilLanded(400);
    EXPECT_GT(frames, 100) << "a second and a half of game time at a fifth of the speed";
    EXPECT_EQ(creature->currentState, creature->StPatrol);
    EXPECT_FLOAT_EQ(timeScale(), 0.2f);
    frame();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "restored one frame after the state";
    EXPECT_EQ(dollAt(), authored);
    EXPECT_EQ(playsOf("jump1"), 1u);
    EXPECT_GT(creature->transform().up().y, 0.9f);
}

// Only the tag differs from the ceiling case: the same link is now crossed without leaving patrol,
// at crawl speed and crouched.
TEST_F(CreatureLinkTest, ATunnelIsCrawledByTheAgentItself) {
    startCreature(0);
    creature->navTunel->object().setTag("Tunel");
    walkThrough(*creature->navTunel, {-8, 0, 9.5f});

    EXPECT_EQ(creature->currentState, creature->StPatrol) << "no jump, no cinema";
    EXPECT_TRUE(agent->autoTraverseOffMeshLink());
    EXPECT_FLOAT_EQ(agent->speed(), 0.5f);
    EXPECT_TRUE(animator->GetBool("Crouched"));
    // At most 400 frames are allowed for the crawl. The extra frame after it lets the controller
    // notice that the agent has left the link and drop its flag.
    for (int i = 0; i < 400 && agent->isOnOffMeshLink(); ++i) frame();
    frame();
    EXPECT_FALSE(creature->navegandoLink);
    EXPECT_GT(creature->transform().position().z, 7.5f);
    EXPECT_FLOAT_EQ(agent->speed(), 0.5f) << "the crawl speed holds until something sets another";
}

// The world's counter of searches is compared with its value at the start, so searches made while
// the scene was set up do not count. The repeated requests are spread over 30 frames because the
// creature moves meanwhile, and its new position must not cause a new search either.
TEST_F(CreatureLinkTest, APathRequestIsSearchedOnceAndNotAgainForTheSameGoal) {
    startCreature(0);
    creature->SetupAI();
    const dusk::NavWorld& world = *runtime.service<dusk::NavSystem>()->world();
    const glm::vec3 target{0, 0, -9};
    const std::uint64_t before = world.pathSearches();
    creature->CalculatePath(target);
    EXPECT_EQ(world.pathSearches() - before, 1u) << "one search for a new goal";
    EXPECT_LT(glm::distance(agent->destination(), target), 0.1f);
    for (int i = 0; i < 30; ++i) {
        creature->CalculatePath(target);
        frame();
    }
    EXPECT_EQ(world.pathSearches() - before, 1u) << "none for the same goal, asked every frame";
    creature->CalculatePath({0, 0, 9});
    EXPECT_EQ(world.pathSearches() - before, 2u) << "one for a goal across the house";
}

// Both cases share the first second and part at the log message: one creature stays still and is
// reset, the other is given a destination and keeps its patrol.
TEST_F(CreatureLinkTest, StuckRecoverySendsAStillCreatureBackToItsPoseAndLetsAMovingOneBe) {
    struct Case {
        bool movesAgain;
        const char* verdict;
    };
    for (const Case c : {Case{false, "3 estamos reiniciados"}, Case{true, "1 falsa alartma"}}) {
        SCOPED_TRACE(c.verdict);
        // A new capture for each case keeps the first case's messages from satisfying the second.
        dusk::LogCapture log;
        startCreature(1);
        creature->SetupAI();
        creature->TransitionToState(creature->StPatrol);
        creature->lookRange = 1;
        creature->CheckStuck();
        EXPECT_EQ(creature->lookRange, 8) << "a short sight is lengthened";
        EXPECT_TRUE(creature->stucked);

        // The recovery checks twice. 21 frames are 1.05 s, just past the first check, and the 41
        // after them are 2.05 s, just past the second; the spare frame absorbs rounding.
        frame(21);
        EXPECT_TRUE(log.contains("2 estamos colgadosPatrol"));
        EXPECT_EQ(stance(), "Pose");
        if (c.movesAgain) agent->setDestination({-8, 0, -8});
        frame(41);
        EXPECT_TRUE(log.contains(c.verdict));
        if (c.movesAgain) {
            EXPECT_EQ(creature->currentState, creature->StPatrol);
            continue;
        }
        EXPECT_EQ(creature->currentState, creature->StPose);
        EXPECT_LT(glm::distance(agent->destination(), creature->WayPointBase[1]->position()), 0.1f);
        EXPECT_TRUE(creature->stucked);
        // The flag is still up when the pose is entered and must fall within the next half second.
        frame(10);
        EXPECT_FALSE(creature->stucked);
    }
}

} // namespace
} // namespace aitest
