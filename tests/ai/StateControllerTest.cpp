/*
 * Exercises the creature's state machine: how a day starts, how transitions are evaluated, what
 * entering a state does to stance, music and speed, and how a bad graph is refused. The usual
 * order is startCreature, which loads the scene for a difficulty and perhaps an edited graph, then
 * SetupAI, which starts the day, then frames or direct state changes. Until SetupAI runs the AI is
 * off, so frames before it run no actions. The test decisions and actions note their names as they
 * run, which lets a test compare the order of calls.
 */
#include "CreatureFixture.h"
#include "ai/WayPoint.h"
#include "platform/base/Log.h"
#include "platform/base/MathUtil.h"
#include "platform/nav/OffMeshLink.h"

namespace aitest {
namespace {

using nlohmann::json;

// Replaces the state's whole transition list, or adds one where it has none, as with Patrol. The
// state name must exist in the fixture: indexing JSON with an unknown name would add a new state
// instead of failing.
json withTransitions(const char* stateName, const char* transitions) {
    json graph = graphFixture();
    graph["states"][stateName]["transitions"] = json::parse(transitions);
    return graph;
}

TEST_F(CreatureTest, SetupAIStartsTheDayOnTheFloorOrOnTheCeilingByDifficulty) {
    struct Case {
        int difficulty;
        bool onCeiling;
        int lookRange;
    };
    // Both ends of the difficulty range: 0 takes the Easy stats with look range 6, 3 the Hard
    // stats with 12.
    for (const Case c : {Case{0, false, 6}, Case{3, true, 12}}) {
        SCOPED_TRACE(c.difficulty);
        calls.clear();
        startCreature(c.difficulty);
        EXPECT_FALSE(creature->aiActive) << "nothing runs before the day starts";
        EXPECT_EQ(creature->enemyStats, creature->statsGoul[static_cast<size_t>(c.difficulty)]);
        EXPECT_EQ(creature->lookRange, c.lookRange);
        // Three is the length of WpTecho; WpSuelo has two. Before the day starts, both
        // difficulties hold the longer list.
        ASSERT_EQ(creature->WayPointBase.size(), 3u);
        EXPECT_EQ(creature->WayPointBase[0]->object().name(), "Home");

        // All four flags are raised so that finding them false after SetupAI proves that the start
        // of a day clears them.
        creature->playerDetected = creature->golpeando = creature->atacando = creature->investigando = true;
        // The day before ended on the other network.
        animator->SetBool("Suelo", c.onCeiling);
        creature->SetupAI();

        EXPECT_EQ(creature->invertido, c.onCeiling);
        EXPECT_EQ(creature->ghoulSit, true) << "entering the pose state sits the creature down";
        // The two tunnels are open only for the start on the floor; at difficulty 3 both are off
        // and the creature is crouched and inverted.
        EXPECT_EQ(creature->navTunel->activated(), !c.onCeiling);
        EXPECT_EQ(creature->navTunel2->activated(), !c.onCeiling);
        EXPECT_EQ(animator->GetBool("Crouched"), c.onCeiling);
        EXPECT_EQ(animator->GetBool("Suelo"), !c.onCeiling);
        EXPECT_NEAR(glm::distance(creature->transform().position(), glm::vec3(0, 0, 0)), 0.0f, 0.1f);
        EXPECT_EQ(creature->thisWaypoint->waitTime, 2.0f);
        EXPECT_TRUE(creature->aiActive);
        EXPECT_EQ(creature->currentState, creature->StPose);
        // The pose holds the creature by a speed of 0 and not by stopping the agent, so a later
        // state only has to set a speed.
        EXPECT_FLOAT_EQ(agent->speed(), 0.0f);
        EXPECT_FALSE(agent->isStopped());
        EXPECT_FALSE(creature->playerDetected || creature->golpeando || creature->atacando || creature->investigando);
    }
}

TEST_F(CreatureTest, ARemainTransitionChangesNothingAndKeepsTheClock) {
    // Both outcomes are the sentinel, so the result does not depend on what Waited answers.
    startCreature(0, withTransitions("Pose", R"([{"decision": "Waited", "trueState": "Remain", "falseState": "Remain"}])"));
    creature->SetupAI();
    frame(4);
    EXPECT_EQ(creature->currentState, creature->StPose);
    // The clock must add up over the four frames; entering Pose again would have set it back to 0.
    EXPECT_NEAR(creature->stateTimeElapsed, 4 * kFrame, 1e-5f);
}

TEST_F(CreatureTest, EveryTransitionIsEvaluatedAndTheLastRealOneWinsWithBothSideEffects) {
    json graph = withTransitions("Pose", R"([
        {"decision": "Always", "trueState": "Chase", "falseState": "Remain"},
        {"decision": "InChase", "trueState": "Patrol", "falseState": "Invest"},
        {"decision": "Never", "trueState": "Invest", "falseState": "Remain"}])");
    // whileIn makes the answer depend on the current state at the moment of asking. If the list
    // were judged against Pose, the state at the start of the frame, this decision would be false
    // and choose Invest.
    graph["decisions"]["InChase"] = json::parse(R"({"kind": "FixedDecision", "whileIn": "Chase"})");
    startCreature(0, graph);
    creature->SetupAI();
    // Drops what was noted while the day started, so the list holds one frame's calls only.
    calls.clear();

    // Actions run before transitions. Patrol also lists Count, but it does not act in the frame
    // that enters it, so Count is expected once.
    frame();

    // The second decision saw the chase the first one entered; the third
    // chose the sentinel, so the patrol stands.
    EXPECT_EQ(calls, (std::vector<std::string>{"Count", "Always", "InChase", "Never"}));
    EXPECT_EQ(creature->currentState, creature->StPatrol);
    EXPECT_EQ(stance(), "Walk");
    // The chase music started, then the patrol switched it back.
    EXPECT_EQ(musicStarts("Chase"), 1u);
    EXPECT_EQ(audio.currentMusic(), "Playing");
    // Patrol was entered last, so its walking pace, 1.5 on Easy, replaces the speed set by the
    // chase.
    EXPECT_FLOAT_EQ(agent->speed(), creature->enemyStats->walkSpeed);
}

TEST_F(CreatureTest, ReenteringTheCurrentStateRestartsItsClockAndRepeatsItsSideEffects) {
    startCreature(0, withTransitions("Patrol", R"([
        {"decision": "Waited", "trueState": "Pose", "falseState": "Remain"},
        {"decision": "Always", "trueState": "Patrol", "falseState": "Remain"}])"));
    creature->SetupAI();
    // The day starts in Pose, so the test enters Patrol by hand to reach the transitions it
    // replaced.
    creature->TransitionToState(creature->StPatrol);
    // A full second: the 0.5 s wait would have ended without the restarts.
    // Each frame's entry walks the creature again.
    for (int i = 0; i < 20; ++i) {
        // Spoils the stance before each frame, so Walk afterwards can only come from a new entry
        // into Patrol.
        animator->Play("Pose");
        frame();
        EXPECT_EQ(stance(), "Walk") << "frame " << i;
    }
    EXPECT_EQ(creature->currentState, creature->StPatrol);
    // Exactly 0, because the restart comes after the frame's time was added.
    EXPECT_FLOAT_EQ(creature->stateTimeElapsed, 0.0f);
}

TEST_F(CreatureTest, OnAnOffMeshLinkTheChaseIsNotForcedToARunAndPatrolStillWalks) {
    startCreature(0);
    creature->SetupAI();
    // 8 brings the creature to the link quickly and differs from both Easy speeds, 1.5 and 3, so a
    // speed set by a state is easy to tell.
    agent->setSpeed(8.0f);
    ASSERT_TRUE(agent->setDestination({6, 0, 9.5f}));
    // Stops as soon as the link is reached, or after 200 frames, in which case the next assertion
    // fails.
    for (int i = 0; i < 200 && !agent->isOnOffMeshLink(); ++i) frame();
    ASSERT_TRUE(agent->isOnOffMeshLink());
    frame(3);

    creature->TransitionToState(creature->StChase);
    // Only the animation driver's chase pace applies: on the easiest level a walk.
    ASSERT_NE(creature->enemyStats->walkSpeed, creature->enemyStats->runSpeed);
    EXPECT_FLOAT_EQ(agent->speed(), creature->enemyStats->walkSpeed);
    // The chase left the walk speed in place; setting 8 again proves that Patrol sets it itself.
    agent->setSpeed(8.0f);
    creature->TransitionToState(creature->StPatrol);
    EXPECT_FLOAT_EQ(agent->speed(), creature->enemyStats->walkSpeed);
}

TEST_F(CreatureTest, WithTheAIOffNothingRunsAndTheCinemaStateIsForced) {
    startCreature(0);
    creature->SetupAI();
    frame();
    // The graph returns the base type. The cast is valid because the fixture declares Count as a
    // CountingAction.
    auto* count = static_cast<CountingAction*>(creature->graph.graph->action("Count"));
    const int acted = count->acted;
    creature->SoloCinematico();
    EXPECT_EQ(creature->currentState, creature->StCinema);
    EXPECT_FALSE(creature->aiActive);

    creature->currentState = creature->StPose;  // as a delayed routine may do between frames
    frame(3);
    // Pose lists Count, so the counter would have risen if the state set by hand had run for even
    // one frame.
    EXPECT_EQ(count->acted, acted);
    EXPECT_EQ(creature->currentState, creature->StCinema);
}

TEST_F(CreatureTest, AStandingCreatureIsStuckOutsideThePoseAndFreeOnceItMoves) {
    startCreature(0);
    creature->SetupAI();
    frame(3);
    EXPECT_FALSE(creature->stucked) << "standing still is the pose state's job";

    creature->TransitionToState(creature->StPatrol);
    // Patrol was entered but no destination given, so the creature stands still in a state where
    // it should be moving.
    frame();
    EXPECT_TRUE(creature->stucked);

    agent->setDestination({-8, 0, -8});
    frame(10);
    // Makes sure the creature really moves, so that the cleared flag below is not a matter of
    // chance.
    EXPECT_GT(glm::length(agent->velocity()), StateController::kMovingSpeed);
    EXPECT_FALSE(creature->stucked);
}

TEST_F(CreatureTest, AfterTheUpdatesTheCreatureTurnsTowardItsPathUpsideDownOnTheCeiling) {
    startCreature(0);
    creature->SetupAI();
    // A turn of 30 degrees differs from the default facing, so a reset to no rotation would show.
    const glm::quat standing = dusk::math::fromEuler({0, 30, 0});
    creature->transform().setRotation(standing);
    frame(5);
    EXPECT_LT(dusk::math::angleBetween(creature->transform().rotation(), standing), 0.01f)
        << "with no way to go the creature keeps its facing";

    creature->TransitionToState(creature->StPatrol);
    agent->setDestination({8, 0, 0});
    frame(40);
    // A dot product above 0.99 means within about 8 degrees of the direction.
    EXPECT_GT(glm::dot(creature->transform().forward(), glm::vec3(1, 0, 0)), 0.99f);
    EXPECT_GT(creature->transform().up().y, 0.99f);

    // Set directly, without a state change: the flag alone must turn the creature's up to -y while
    // it still faces along its path.
    creature->invertido = true;
    agent->setDestination({-8, 0, 0});
    frame(60);
    EXPECT_GT(glm::dot(creature->transform().forward(), glm::vec3(-1, 0, 0)), 0.99f);
    EXPECT_LT(creature->transform().up().y, -0.99f);
}

TEST_F(CreatureTest, InvestigaSendsTheCreatureToTheNoiseUnlessThePlayerIsKnown) {
    dusk::LogCapture log;
    startCreature(0);
    creature->SetupAI();
    dusk::Transform& far = runtime.find("/Waypoints/Far")->transform();

    // While the player is known a noise is ignored: the state stays Pose and no point is kept.
    creature->playerDetected = true;
    creature->Investiga(far);
    EXPECT_EQ(creature->currentState, creature->StPose);
    EXPECT_FALSE(creature->pointInvest);

    creature->playerDetected = false;
    creature->Investiga(far);
    EXPECT_EQ(creature->currentState, creature->StInvest);
    // The point is kept as a reference to the transform itself, while chaseTarget holds its
    // position.
    EXPECT_EQ(creature->pointInvest.get(), &far);
    EXPECT_EQ(creature->chaseTarget, far.position());
    EXPECT_NEAR(glm::distance(agent->destination(), far.position()), 0.0f, 0.1f);
    // The two escapes are the UTF-8 bytes of a middle dot. The y after them is not a hexadecimal
    // digit, so it ends the escape.
    EXPECT_TRUE(log.contains("\xC2\xB7y nos queda")) << "the debug line of the noise";
    EXPECT_TRUE(log.contains("cual es Fardestino (-4.00, 0.00, 4.00)"));
}

TEST_F(CreatureTest, AssetChangesOutliveTheDayAndTheScene) {
    startCreature(0);
    creature->SetupAI();
    frame(3);
    auto* count = static_cast<CountingAction*>(creature->graph.graph->action("Count"));
    const int acted = count->acted;
    EXPECT_GT(acted, 0);
    creature->enemyStats->runSpeed = 9.0f;

    // A second SetupAI starts another day in the same scene; neither the counter nor the changed
    // speed may go back.
    creature->SetupAI();
    EXPECT_EQ(count->acted, acted);
    EXPECT_FLOAT_EQ(creature->enemyStats->runSpeed, 9.0f);

    // A new game loads the scene again; the graph and its assets are the same.
    const AiGraph* before = creature->graph.graph;
    // loadScene returns the error text, so an empty string means success. The creature is a new
    // object afterwards, but count stays usable because the graph that owns it is kept.
    ASSERT_EQ(loadScene(), "");
    frame();
    EXPECT_EQ(creature->graph.graph, before);
    // The frame after loading adds nothing, because the AI is off until SetupAI runs.
    EXPECT_EQ(count->acted, acted);
    EXPECT_FLOAT_EQ(creature->statsGoul[0]->runSpeed, 9.0f);
}

TEST_F(CreatureTest, AStoredDifficultyOutOfRangeIsClampedAndReported) {
    dusk::LogCapture log;
    // The four stats have indexes 0 to 3, so 7 must be clamped before it is used as an index.
    startCreature(7);
    EXPECT_EQ(creature->dificil, 3);
    EXPECT_EQ(creature->enemyStats, creature->statsGoul[3]);
    EXPECT_TRUE(log.contains("StateController:: stored difficulty 7 is out of 0..3; using 3"));
}

TEST_F(CreatureTest, ASceneWithABrokenGraphIsRefusedNamingBothFiles) {
    // Each graph is a fresh copy with a single fault, so the message can only come from that
    // fault. The file absent.json is deliberately not written.
    json noPose = graphFixture();
    noPose["controller"].erase("StPose");
    writeGraph(noPose, "noPose.json");
    json notAWaypoint = graphFixture();
    notAWaypoint["waypoints"]["WpTecho"][1] = "/Waypoints";
    writeGraph(notAWaypoint, "notAWaypoint.json");
    json nowhere = graphFixture();
    nowhere["waypoints"]["WpSuelo"][0] = "/Nowhere";
    writeGraph(nowhere, "nowhere.json");

    const std::vector<std::pair<std::string, std::string>> cases = {
        {"noPose.json", "escenaDark.json: /Creature: StateController.graph: noPose.json: controller: no \"StPose\""},
        {"notAWaypoint.json", "StateController.graph: notAWaypoint.json: waypoints.WpTecho[1]: object '/Waypoints' has no WayPoint"},
        {"nowhere.json", "StateController.graph: no object at path '/Nowhere'"},
        {"absent.json", "StateController.graph: absent.json: cannot be read"},
    };
    for (const auto& [file, message] : cases) {
        const std::string error = loadScene(file);
        // Looks for the message inside the error, since most of the expected texts leave out the
        // scene and object that come before them.
        EXPECT_NE(error.find(message), std::string::npos) << file << ": got \"" << error << "\"";
        // A refused scene must not leave a creature behind.
        EXPECT_EQ(runtime.find("/Creature"), nullptr) << file;
    }

    // The graph written next is valid, so the missing library is the one reason left for the load
    // to fail.
    runtime.setService<AiAssetLibrary>(nullptr);
    writeGraph(graphFixture());
    EXPECT_NE(loadScene().find("StateController.graph: no AI asset library runs to load 'creature.json'"), std::string::npos);
}

} // namespace
} // namespace aitest
