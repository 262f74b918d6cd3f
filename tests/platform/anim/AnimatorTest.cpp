#include <cmath>

#include "AnimFixture.h"
#include "platform/base/Log.h"
#include "platform/base/MathUtil.h"

namespace dusk::test {
namespace {

class AnimatorTest : public AnimFixture {};

float bodyHeight(Animator& a) { return a.transform().find("Body")->localPosition().y; }

TEST_F(AnimatorTest, BoolStartsACrossFadeThatIsHalfWayAtItsMidPoint) {
    Animator& a = *makeAnimated();
    frames(2, 0.05f);
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(bodyHeight(a), 1.0f);

    a.SetBool("crouched", true);
    runtime.frame(0.05f);  // taken: Crouch fades in over 0.5 s
    EXPECT_TRUE(a.isInTransition());
    EXPECT_EQ(a.currentStateName(), "Crouch");
    frames(5, 0.05f);  // 0.25 s into the fade
    EXPECT_NEAR(bodyHeight(a), 0.75f, 1e-4f);
    frames(5, 0.05f);
    EXPECT_FALSE(a.isInTransition());
    EXPECT_NEAR(bodyHeight(a), 0.5f, 1e-5f);

    a.SetBool("crouched", false);
    frames(12, 0.05f);
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_NEAR(bodyHeight(a), 1.0f, 1e-5f);
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionTakesItAndIsTakenOnce) {
    Animator& a = *makeAnimated();
    a.SetBool("walking", true);
    frames(10, 0.05f);
    ASSERT_EQ(a.currentStateName(), "Walk");

    a.SetTrigger("wave");  // Walk has no wave transition: the trigger stays set
    frames(5, 0.05f);
    EXPECT_EQ(a.currentStateName(), "Walk");
    a.SetBool("walking", false);
    frames(4, 0.05f);  // the fade back to Idle ends, then Idle takes the waiting trigger
    EXPECT_EQ(a.currentStateName(), "Idle");
    frames(2, 0.05f);
    EXPECT_EQ(a.currentStateName(), "Wave");

    frames(40, 0.05f);  // Wave ends at its exit time; the consumed trigger does not start it again
    EXPECT_EQ(a.currentStateName(), "Idle");

    a.SetTrigger("wave");
    a.ResetTrigger("wave");
    frames(3, 0.05f);
    EXPECT_EQ(a.currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheStatesNormalizedTime) {
    Animator& a = *makeAnimated();
    a.Play("Wave");  // 1.5 s once clip; back to Idle at 0.9 of it (1.35 s)
    frames(6, 0.1f);
    EXPECT_NEAR(a.normalizedTime(), 0.4, 1e-5);
    frames(7, 0.1f);
    EXPECT_EQ(a.currentStateName(), "Wave");
    runtime.frame(0.1f);
    EXPECT_EQ(a.currentStateName(), "Idle");
}

TEST_F(AnimatorTest, EnteringASubStateMachineCallsItsEnterCallbackBeforeChoosingTheEntry) {
    Animator& a = *makeAnimated();
    AnimReceiver& r = receiver(a);
    runtime.frame(0.05f);
    r.poseToPick = 2;
    a.SetTrigger("pose");
    runtime.frame(0.05f);
    EXPECT_EQ(a.currentStateName(), "Poses/Pose2");
    EXPECT_NEAR(bodyHeight(a), 0.7f, 1e-5f);
    EXPECT_EQ(r.count("PickPose"), 1);

    frames(21, 0.05f);  // the pose's exit time brings it back
    EXPECT_EQ(a.currentStateName(), "Idle");
    r.poseToPick = 0;
    a.SetTrigger("pose");
    runtime.frame(0.05f);
    EXPECT_EQ(a.currentStateName(), "Poses/Pose0");
    EXPECT_EQ(r.count("PickPose"), 2);
}

TEST_F(AnimatorTest, PlayJumpsToAStateByPathOrOwnName) {
    struct Case {
        const char* name;
        const char* state;
        float height;
        int enterCalls;
    };
    const Case cases[] = {
        {"Wave", "Wave", 1.0f, 0},
        {"Poses/Pose1", "Poses/Pose1", 0.8f, 0},
        {"Pose2", "Poses/Pose2", 0.7f, 0},
        {"Poses", "Poses/Pose0", 0.9f, 1},  // a machine is entered: its callback runs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator& a = *makeAnimated(c.name);
        runtime.frame(0.05f);
        a.Play(c.name);
        runtime.frame(0.05f);
        EXPECT_EQ(a.currentStateName(), c.state);
        EXPECT_FALSE(a.isInTransition());
        EXPECT_NEAR(bodyHeight(a), c.height, 1e-5f);
        EXPECT_EQ(receiver(a).count("PickPose"), c.enterCalls);
    }

    Animator& a = *makeAnimated("Unknown");
    LogCapture log;
    a.Play("Dance");
    EXPECT_TRUE(log.contains("Animator on /Unknown: no state 'Dance' to play"));
    a.SetBool("dancing", true);
    EXPECT_TRUE(log.contains("has no bool parameter 'dancing'"));
}

TEST_F(AnimatorTest, ClipEventsFireOncePerLoopEvenWhenAFrameCoversMostOfALoop) {
    struct Case {
        float walkSpeed;
        int pasos;  // 10 frames of 0.3 s; the 1 s walk loop has a step at 0.25 and 0.75
    };
    for (const Case c : {Case{1.0f, 6}, Case{3.0f, 18}, Case{5.0f, 30}}) {
        SCOPED_TRACE(c.walkSpeed);
        Animator& a = *makeAnimated("Walker" + std::to_string(c.pasos));
        a.Play("Walk");
        a.SetBool("walking", true);
        a.SetFloat("walkSpeed", c.walkSpeed);
        frames(10, 0.3f);
        const std::vector<std::string>& calls = receiver(a).calls;
        ASSERT_EQ(static_cast<int>(calls.size()), c.pasos);
        for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i], i % 2 == 0 ? "Paso 0" : "Paso 1");
    }
}

// Sets a trigger in its update and reads the animator in its late update.
class PhaseProbe : public Component {
public:
    Animator* animator = nullptr;
    std::string stateSeenLate;
    void update() override { animator->SetTrigger("wave"); }
    void lateUpdate() override { stateSeenLate = animator->currentStateName(); }
};

TEST_F(AnimatorTest, AParameterSetInAnUpdateIsPosedBeforeTheLateUpdates) {
    Animator& a = *makeAnimated();
    runtime.frame(0.05f);
    auto* probe = runtime.createObject("Probe")->addComponent<PhaseProbe>();
    probe->animator = &a;
    runtime.frame(0.05f);
    EXPECT_EQ(probe->stateSeenLate, "Wave");
}

TEST_F(AnimatorTest, HeadTurnsTowardTheLookAtPointWithinItsLimit) {
    struct Case {
        float targetDegrees;  // where the point is, around the head from straight ahead
        float weight;
        float turned;
    };
    const Case cases[] = {{90, 1, 60}, {90, 0.5f, 30}, {30, 1, 30}, {-150, 1, 60}, {90, 0, 0}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetDegrees);
        Animator& a = *makeAnimated("Looker" + std::to_string(n++));
        a.lookAtBone = "Body/Head";
        a.lookAtLimit = 60.0f;
        Transform& head = bone(a, "Body/Head");
        runtime.frame(0.05f);  // the clip has placed the body
        const glm::vec3 point = head.position() + math::angleAxis(c.targetDegrees, math::kUp) * glm::vec3(0, 0, 5);
        a.setLookAtPosition(point);
        a.setLookAtWeight(c.weight);
        frames(3, 0.05f);  // the turn starts from the animated pose each frame
        const glm::vec3 facing = head.rotation() * math::kForward;
        EXPECT_NEAR(math::angleBetween(facing, math::kForward), c.turned, 0.05f);
        if (c.turned > 0) {
            const glm::vec3 toPoint = point - head.position();
            EXPECT_GT(glm::dot(facing, toPoint), glm::dot(math::kForward, toPoint));
        }
    }
}

} // namespace
} // namespace dusk::test
