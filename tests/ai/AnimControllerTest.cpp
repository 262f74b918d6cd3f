// The animation driver on the creature's real content: each operation sets
// the parameters it should and the authored state machine answers with the
// matching state.
#include <functional>

#include "CreatureBodyFixture.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"

namespace aitest {
namespace {

// The starting point the other tests build on: on the floor, upright and idle before any operation
// is called.
TEST_F(CreatureBody, StartsOnTheFloorAtRest) {
    EXPECT_TRUE(animator->GetBool("Suelo"));
    EXPECT_FALSE(animator->GetBool("Crouched"));
    EXPECT_TRUE(animator->isInState("Idle"));
}

// One operation, or a short sequence, with the difficulty it runs at and the animation state and
// agent speed expected afterwards.
struct Case {
    const char* name;
    int difficulty;
    std::function<void(AnimController&)> act;
    const char* state;
    float agentSpeed;  // 0: the operation leaves the speed alone
};

// The chase rows pin the step between difficulties: level 1 still walks at 1.5, while levels 2 and
// 3 run at 4.5. On the ceiling the chase keeps its 4.5 but plays the crawl.
TEST_F(CreatureBody, EachOperationPlaysItsState) {
    const Case cases[] = {
        {"walk", 0, [](AnimController& a) { a.Andar(); }, "Walk", 1.5f},
        {"crouched walk", 0, [](AnimController& a) { a.SetCrouched(true); a.Andar(); }, "Crawl", 1.5f},
        {"chase on the easy level walks", 1, [](AnimController& a) { a.Correr(); }, "Walk", 1.5f},
        {"chase on the hard level runs", 2, [](AnimController& a) { a.Correr(); }, "Run", 4.5f},
        {"chase on the hardest level runs", 3, [](AnimController& a) { a.Correr(); }, "Run", 4.5f},
        {"pose after a walk", 0, [](AnimController& a) { a.Andar(); a.Parado(); }, "Idle", 1.5f},
        {"walk on the ceiling", 2, [](AnimController& a) { a.SuboaTecho(); a.Andar(); }, "CeilingCrawl", 1.5f},
        {"chase on the ceiling", 3, [](AnimController& a) { a.SuboaTecho(); a.Correr(); }, "CeilingCrawl", 4.5f},
        {"pose on the ceiling", 2, [](AnimController& a) { a.SuboaTecho(); a.Parado(); }, "CeilingIdle", 0.0f},
        {"attack a standing player", 0, [](AnimController& a) { a.NewTrigger("atacar"); }, "Attack", 0.0f},
        {"attack a crouching player", 0,
         [](AnimController& a) {
             // Set before the trigger, because the state machine picks between Attack and
             // AttackLow by this parameter when the trigger fires.
             a.animator->SetBool("PlayerCrouched", true);
             a.NewTrigger("atacar");
         },
         "AttackLow", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one creature, so it is first brought back to idle on the floor, with the
        // player standing, and given time to settle.
        animator->Play("Idle");
        anim->CambioSuelo();
        anim->ResetAllTriggersExcept("");
        animator->SetBool("PlayerCrouched", false);
        settle();
        // Zeroed after the reset and just before the operation, so a 0 read at the end shows that
        // the operation itself left the speed alone.
        agent->setSpeed(0.0f);
        brain->dificil = c.difficulty;
        c.act(*anim);
        settle();
        EXPECT_EQ(animator->currentStateName(), c.state);
        EXPECT_FLOAT_EQ(agent->speed(), c.agentSpeed);
    }
}

TEST_F(CreatureBody, ALeftOverTriggerDoesNotPullTheCreatureBack) {
    anim->Parado();  // already at rest: "enPose" waits unused
    frames(2);
    anim->Andar();
    settle();
    // Runs on after the walk has begun: a trigger still waiting would pull the creature back to
    // Idle during these frames, not at once.
    frames(20);
    EXPECT_TRUE(animator->isInState("Walk"));
}

TEST_F(CreatureBody, JumpsUpToTheCeilingAndDownToTheFloor) {
    anim->SuboaTecho();
    EXPECT_FALSE(animator->GetBool("Suelo"));
    EXPECT_TRUE(animator->GetBool("Crouched"));
    // The parameters above change within the call, but the states need frames. At 0.05 s a frame,
    // 3 frames land in the middle of the jump and 20 more, one second, see it finished.
    frames(3);
    EXPECT_TRUE(animator->isInState("JumpUp"));
    frames(20);
    EXPECT_TRUE(animator->isInState("CeilingIdle"));

    anim->CambioSuelo();
    EXPECT_TRUE(animator->GetBool("Suelo"));
    EXPECT_FALSE(animator->GetBool("Crouched"));
    frames(3);
    EXPECT_TRUE(animator->isInState("JumpDown"));
    frames(20);
    EXPECT_TRUE(animator->isInState("Idle"));
}

TEST_F(CreatureBody, WithAnimationsOffOnlyTheChaseSpeedChanges) {
    // With the switch off, Andar() changes neither state nor speed, while Correr() still sets 4.5
    // at difficulty 3.
    anim->useAnimas = false;
    anim->Andar();
    settle();
    EXPECT_TRUE(animator->isInState("Idle"));
    EXPECT_FLOAT_EQ(agent->speed(), 3.5f);  // the agent's own default
    brain->dificil = 3;
    anim->Correr();
    EXPECT_FLOAT_EQ(agent->speed(), 4.5f);
}

TEST_F(CreatureBody, WalkingSoundsItsStepsAtTheCreature) {
    // Declared in order of dependence, as locals are destroyed in reverse: the system goes before
    // the manager it uses, and the manager before the backend.
    dusk::RecordingAudioBackend backend;
    dusk::AudioManager audio{backend};
    ASSERT_TRUE(audio.loadSounds(std::filesystem::path(DUSK_CONTENT_DIR) / "sounds" / "sounds.json"));
    dusk::AudioSystem audioSystem{runtime, audio};
    // Moved before walking, so the first recorded step already carries this position.
    anim->transform().setPosition({3.0f, 0.0f, -2.0f});
    anim->Andar();
    frames(60);  // 3 s: two steps a 1.4 s cycle
    const auto steps = backend.playsOf(anim->patrol);
    // Three seconds over a 1.4 s cycle is about 2.1 cycles, or roughly four steps, so asking for
    // three leaves room for where the cycle starts. It also guards the front() calls below.
    ASSERT_GE(steps.size(), 3u);
    EXPECT_TRUE(steps.front().spatial);
    EXPECT_FLOAT_EQ(steps.front().position.x, 3.0f);
}

} // namespace
} // namespace aitest
