/*
 * Runs coroutines on a component and checks in which frame, and at which point of it, each kind of
 * wait resumes. Host's routines append to a log that lateUpdate also marks, so the log shows their
 * order within a frame. Starting a routine runs it at once up to its first wait; later frames
 * resume it until it ends, is stopped, or its object is deactivated or destroyed. The last test
 * looks at the memory behind the coroutines.
 */
#include <gtest/gtest.h>

#include "platform/scene/ComponentRegistry.h"

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace dusk {
namespace {

struct Host : Component {
    std::vector<std::string> log;
    bool flag = false;

    // The tag is taken by value so that the coroutine frame owns it; a reference could dangle by
    // the time the wait is over.
    Routine afterSeconds(float s, std::string tag) {
        co_await WaitSeconds{s};
        log.push_back(tag);
    }
    Routine afterRealSeconds(float s) {
        co_await WaitRealSeconds{s};
        log.push_back("real");
    }
    Routine eachFrame() {
        for (;;) {
            log.push_back("tick");
            co_await WaitFrame{};
        }
    }
    Routine endOfFrame() {
        co_await WaitEndOfFrame{};
        log.push_back("eof");
    }
    Routine untilFlag() {
        // The condition reads flag through this, so the host must live as long as the wait does.
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("flag");
    }
    void lateUpdate() override { log.push_back("late"); }
};

class RoutineTest : public ::testing::Test {
protected:
    ComponentRegistry registry;
    Runtime rt{registry};
    // Uses rt, and rt uses registry, so these three members must keep their order.
    Host* host = rt.createObject("host")->addComponent<Host>();
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) rt.frame(dt);
    }
    int count(const std::string& tag) const { return static_cast<int>(std::count(host->log.begin(), host->log.end(), tag)); }
};

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroRealOnesDoNot) {
    host->startRoutine(host->afterSeconds(0.25f, "scaled"));
    host->startRoutine(host->afterRealSeconds(0.25f));
    rt.time().setTimeScale(0.0f);
    // One real second passes, well over 0.25, while game time stays at 0.
    frames(10);
    EXPECT_EQ(count("scaled"), 0);
    EXPECT_EQ(count("real"), 1);
    rt.time().setTimeScale(1.0f);
    frames(2);
    EXPECT_EQ(count("scaled"), 0);  // 0.2 s of game time so far
    // The third 0.1 step brings game time to 0.3, past the 0.25 asked for; 0.2 was not enough.
    frames(1);
    EXPECT_EQ(count("scaled"), 1);
}

TEST_F(RoutineTest, FrameWaitsResumeOncePerFrameAfterUpdate) {
    host->startRoutine(host->eachFrame());
    EXPECT_EQ(host->log, (std::vector<std::string>{"tick"}));  // runs at once up to its first wait
    frames(2);
    EXPECT_EQ(host->log, (std::vector<std::string>{"tick", "tick", "late", "tick", "late"}));
}

TEST_F(RoutineTest, EndOfFrameAndConditionWaits) {
    host->startRoutine(host->endOfFrame());
    host->startRoutine(host->untilFlag());
    frames(1);
    // End-of-frame waits resume after late update. The condition was false in this frame, so
    // "flag" is not there yet.
    EXPECT_EQ(host->log, (std::vector<std::string>{"late", "eof"}));
    host->flag = true;
    frames(1);
    EXPECT_EQ(count("flag"), 1);
}

TEST_F(RoutineTest, StopByNameByIdAndAll) {
    host->startRoutine("A", host->eachFrame());
    const RoutineId b = host->startRoutine("B", host->eachFrame());
    host->startRoutine("C", host->eachFrame());
    EXPECT_EQ(count("tick"), 3);
    host->stopRoutine("A");
    host->stopRoutine(b);
    EXPECT_FALSE(host->isRoutineRunning("A"));
    EXPECT_TRUE(host->isRoutineRunning("C"));
    // Three ticks came from the three starts. Only C is left to resume, which makes four.
    frames(1);
    EXPECT_EQ(count("tick"), 4);
    host->stopAllRoutines();
    frames(1);
    EXPECT_EQ(count("tick"), 4);
    EXPECT_EQ(rt.routines().count(), 0);
}

TEST_F(RoutineTest, DeactivationAndDestructionEndRoutinesDisablingDoesNot) {
    host->startRoutine("loop", host->eachFrame());
    // The routine belongs to the active object, not to the enabled flag: one tick from the start
    // and one from this frame.
    host->setEnabled(false);
    frames(1);
    EXPECT_EQ(count("tick"), 2);
    host->object().setActive(false);
    // Activating the object again does not bring back the routine that deactivation ended, so the
    // count stays at 2.
    host->object().setActive(true);
    frames(1);
    EXPECT_EQ(count("tick"), 2);

    host->startRoutine("loop", host->eachFrame());
    // The object goes at the end of the frame and takes its routine along.
    rt.destroy(&host->object());
    frames(1);
    EXPECT_EQ(rt.routines().count(), 0);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    host->object().setActive(false);
    // An id of 0 means that nothing was started.
    EXPECT_EQ(host->startRoutine(host->eachFrame()), 0u);
    EXPECT_EQ(rt.routines().count(), 0);
}

TEST_F(RoutineTest, InvokeRepeatingFiresAfterDelayThenEachPeriod) {
    int calls = 0;
    host->invokeRepeating("rep", 0.3f, 0.2f, [&] { ++calls; });
    frames(2);
    EXPECT_EQ(calls, 0);
    frames(1);  // 0.3
    EXPECT_EQ(calls, 1);
    frames(4);  // 0.7 -> fires at 0.5 and 0.7
    EXPECT_EQ(calls, 3);
    host->cancelInvoke("rep");
    EXPECT_FALSE(host->isInvoking("rep"));
    // Runs to 1.1 s; without the cancel there would be further calls at 0.9 and 1.1.
    frames(4);
    EXPECT_EQ(calls, 3);
}

// One routine ends in the same pass that wakes a later one: the later one's
// next wait still lasts its whole time.
TEST_F(RoutineTest, ARoutineEndingInAPassLeavesTheNextOnesWaitsWhole) {
    struct TwoWaits : Component {
        std::vector<int> frames;
        Routine run() {
            co_await WaitSeconds{0.2f};
            frames.push_back(runtime().time().frameCount());
            co_await WaitSeconds{0.5f};
            frames.push_back(runtime().time().frameCount());
        }
    };
    auto* t = rt.createObject("t")->addComponent<TwoWaits>();
    // Started before the other routine and with the same wait, so it finishes in the very pass
    // that wakes the other.
    host->startRoutine(host->afterSeconds(0.2f, "first"));
    t->startRoutine(t->run());
    frames(10);
    EXPECT_EQ(count("first"), 1);
    // 0.2 s is two frames of 0.1. The 0.5 s wait counts from there and needs five more, so it ends
    // in frame 7.
    EXPECT_EQ(t->frames, (std::vector<int>{2, 7}));
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    struct SelfStop : Component {
        int steps = 0;
        Routine run() {
            ++steps;
            co_await WaitFrame{};
            ++steps;
            // Stopping from inside does not cut the body short: it runs on to the next wait and is
            // never resumed, so steps stays at 2.
            stopRoutine("self");
            co_await WaitFrame{};
            ++steps;
        }
    };
    auto* s = rt.createObject("s")->addComponent<SelfStop>();
    s->startRoutine("self", s->run());
    frames(3);
    EXPECT_EQ(s->steps, 2);
    EXPECT_EQ(rt.routines().count(), 0);
}

} // namespace
} // namespace dusk

namespace {

// Both routines in the test come from this one function, so their coroutine frames have the same
// size.
dusk::Routine waitAFrame() { co_await dusk::WaitFrame{}; }

// A routine started again and again takes the frame the last one gave back.
TEST(RoutineFramePoolTest, AFinishedRoutinesFrameIsTakenByTheNextOfItsSize) {
    void* first = nullptr;
    {
        dusk::Routine r = waitAFrame();
        // take() hands the handle over, so the test has to destroy it by itself.
        first = r.take().address();
        dusk::Routine::Handle::from_address(first).destroy();
    }
    // Must follow the destroy above, which gives back the memory that this call is expected to
    // get.
    dusk::Routine again = waitAFrame();
    dusk::Routine::Handle h = again.take();
    EXPECT_EQ(h.address(), first);
    h.destroy();
    void* big = dusk::RoutineFramePool::allocate(100000);
    dusk::RoutineFramePool::release(big, 100000);  // past the size classes: straight to the heap
}

} // namespace
