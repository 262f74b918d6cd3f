/*
 * Drives a Runtime frame by frame and compares the hooks its components receive with an expected
 * order. The recorders write "label.hook" entries into one list owned by the fixture, and take()
 * hands that list over and empties it, so an expectation covers just what happened since the
 * take() before it. The tests move from plain frames through activation, deferred destruction and
 * scene switches to look-up and services.
 */
#include <gtest/gtest.h>

#include "platform/scene/Runtime.h"
#include "support/HookRecorder.h"

namespace dusk {
namespace {

using test::HookRecorder;

class LifecycleTest : public ::testing::Test {
protected:
    // The recorders reach the list through a static pointer. The destructor body clears it before
    // the members go, so it never points at a dead list.
    LifecycleTest() { HookRecorder::journal = &journal; }
    ~LifecycleTest() override { HookRecorder::journal = nullptr; }

    // On an active object addComponent runs awake and enable before it returns. The label is set
    // after that, so those two hooks are logged under "?".
    HookRecorder* make(const std::string& label, Transform* parent = nullptr) {
        SceneObject* o = runtime.createObject(label, parent);
        auto* r = o->addComponent<HookRecorder>();
        r->label = label;
        return r;
    }
    std::vector<std::string> take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    // Must stay above runtime: members are built in declaration order, and runtime is constructed
    // from the registry.
    ComponentRegistry registry;
    Runtime runtime{registry};
};

TEST_F(LifecycleTest, OneFrameRunsTheHooksInOrder) {
    make("a");
    EXPECT_EQ(take(), (std::vector<std::string>{"?.awake", "?.enable"}));  // label set after creation
    // Exactly one fixed step comes due at 0.02. With steps of 0.02, a total of 0.07 holds three,
    // so the next frame owes the other two.
    runtime.frame(0.02f);
    EXPECT_EQ(take(), (std::vector<std::string>{"a.start", "a.fixed", "a.update", "a.late"}));
    runtime.frame(0.05f);  // owes two fixed steps (0.07 of game time so far)
    EXPECT_EQ(take(), (std::vector<std::string>{"a.fixed", "a.fixed", "a.update", "a.late"}));
}

TEST_F(LifecycleTest, NoFixedStepWhileTimeStandsStill) {
    make("a");
    take();
    // Scaled time adds nothing, so no fixed step comes due, yet start, update and late update
    // still run and the frame is counted.
    runtime.time().setTimeScale(0.0f);
    runtime.frame(0.1f);
    EXPECT_EQ(take(), (std::vector<std::string>{"a.start", "a.update", "a.late"}));
    EXPECT_FLOAT_EQ(runtime.time().deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(runtime.time().unscaledDeltaTime(), 0.1f);
    EXPECT_EQ(runtime.time().frameCount(), 1);
}

TEST_F(LifecycleTest, ActivationDrivesEnableDisableAndLateAwake) {
    HookRecorder* parent = make("p");
    // The parent is already awake but has had no frame, so its start is still owed when it comes
    // back.
    parent->object().setActive(false);
    SceneObject* child = runtime.createObject("c", &parent->transform());
    auto* c = child->addComponent<HookRecorder>();  // inactive in hierarchy: no hooks yet
    c->label = "c";
    take();
    runtime.frame(0.01f);
    EXPECT_TRUE(take().empty());

    // Reactivation goes from parent to child. The parent only gets enable, as it woke earlier; the
    // child gets the awake that was held back.
    parent->object().setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"p.enable", "c.awake", "c.enable"}));
    // The second 0.01 frame completes a fixed step of 0.02. Each pass visits both objects before
    // the next pass begins.
    runtime.frame(0.01f);
    EXPECT_EQ(take(), (std::vector<std::string>{"p.start", "c.start", "p.fixed", "c.fixed", "p.update", "c.update",
                                                "p.late", "c.late"}));

    c->setEnabled(false);
    EXPECT_EQ(take(), (std::vector<std::string>{"c.disable"}));
    parent->object().setActive(false);
    EXPECT_EQ(take(), (std::vector<std::string>{"p.disable"}));  // c was already disabled
    // Brings back only the parent: the child component's own enabled flag is still false, so its
    // enable waits for setEnabled(true).
    parent->object().setActive(true);
    c->setEnabled(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"p.enable", "c.enable"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrame) {
    HookRecorder* a = make("a");
    HookRecorder* b = make("b", &a->transform());
    // Refs turn false once their target is gone, so they can be tested after the frame where raw
    // pointers would dangle.
    Ref<SceneObject> aRef(&a->object());
    Ref<HookRecorder> bRef(b);
    runtime.frame(0.01f);
    take();

    // Asks for the destruction in the middle of the update pass and notes whether the Ref still
    // holds straight afterwards.
    struct Killer : Component {
        Ref<SceneObject> victim;
        bool stillThere = false;
        void update() override {
            runtime().destroy(victim.get());
            stillThere = static_cast<bool>(victim);
        }
    };
    auto* killer = runtime.createObject("k")->addComponent<Killer>();
    killer->victim = aRef;
    runtime.frame(0.01f);
    EXPECT_TRUE(killer->stillThere);
    EXPECT_FALSE(aRef);
    EXPECT_FALSE(bRef);
    const auto j = take();
    // Still readable for the rest of the frame, but out of the later passes.
    EXPECT_EQ(std::count(j.begin(), j.end(), "a.late"), 0);
    // Destroying a takes its child b along, and the child's destroy is the last hook of the frame.
    EXPECT_EQ(j.back(), "b.destroy");
    EXPECT_NE(std::find(j.begin(), j.end(), "a.disable"), j.end());
    runtime.frame(0.01f);
    EXPECT_TRUE(take().empty());
}

TEST_F(LifecycleTest, ManyObjectsDestroyedInOneFrameAreEachFreedOnce) {
    HookRecorder* first = make("first");
    HookRecorder* second = make("second");
    HookRecorder* parent = make("parent");
    HookRecorder* child = make("child", &parent->transform());
    runtime.frame(0.01f);
    take();
    // A child asked for before its parent, and two unrelated roots.
    for (HookRecorder* r : {child, first, parent, second}) runtime.destroy(&r->object());
    runtime.frame(0.01f);
    const auto j = take();
    for (const char* label : {"first.destroy", "second.destroy", "parent.destroy", "child.destroy"}) {
        EXPECT_EQ(std::count(j.begin(), j.end(), label), 1) << label;
    }
    EXPECT_EQ(runtime.activeScene().objectCount(), 0);
}

TEST_F(LifecycleTest, ASceneSwitchAnswersDestructionsStillPending) {
    HookRecorder* doomed = make("doomed");
    runtime.frame(0.01f);
    take();
    // No frame runs between the request and the switch, so the object is both pending and part of
    // the scene being replaced; it must still be destroyed just once.
    runtime.destroy(&doomed->object());
    runtime.replaceActiveScene(std::make_unique<Scene>(runtime, "Next"));
    const auto j = take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "doomed.destroy"), 1);
}

TEST_F(LifecycleTest, ComponentsCreatedDuringUpdateStartBeforeTheirFirstUpdate) {
    struct Spawner : Component {
        bool done = false;
        void update() override {
            // Without this guard each frame would create one more object.
            if (done) return;
            done = true;
            auto* r = runtime().createObject("late")->addComponent<HookRecorder>();
            r->label = "n";
        }
    };
    runtime.createObject("s")->addComponent<Spawner>();
    // There is no n.update in the result: a component created during the update pass does not join
    // that pass.
    runtime.frame(0.01f);
    // Woken at once, started before the late-update pass that follows.
    EXPECT_EQ(take(), (std::vector<std::string>{"?.awake", "?.enable", "n.start", "n.late"}));
}

TEST_F(LifecycleTest, ComponentLookUpInChildrenAndParents) {
    HookRecorder* root = make("root");
    SceneObject* mid = runtime.createObject("mid", &root->transform());
    SceneObject* leaf = runtime.createObject("leaf", &mid->transform());
    HookRecorder* leafRec = leaf->addComponent<HookRecorder>();
    // The search begins at the object itself, so leaf finds its own component; mid has none and
    // goes up to root.
    EXPECT_EQ(leaf->getComponentInParent<HookRecorder>(), leafRec);
    EXPECT_EQ(mid->getComponentInParent<HookRecorder>(), root);
    EXPECT_EQ(mid->getComponentInChildren<HookRecorder>(), leafRec);
    // Inactive objects are skipped in the search through children unless true is passed.
    leaf->setActive(false);
    EXPECT_EQ(mid->getComponentInChildren<HookRecorder>(), nullptr);
    EXPECT_EQ(mid->getComponentInChildren<HookRecorder>(true), leafRec);
    // Relative to the transform, without a leading slash; the runtime's find below takes the full
    // path from a root.
    EXPECT_EQ(root->transform().find("mid/leaf"), &leaf->transform());
    EXPECT_EQ(root->transform().child(0), &mid->transform());
    EXPECT_EQ(runtime.find("/root/mid/leaf"), leaf);
    EXPECT_EQ(leaf->transform().path(), "/root/mid/leaf");
    EXPECT_NE(root->object().instanceId(), leaf->instanceId());
}

TEST_F(LifecycleTest, ServicesAreFoundByTheirTypeAndCanBeReplaced) {
    struct Physics { int id; };
    struct Audio { int id; };
    Physics first{1}, second{2};
    Audio audio{3};
    EXPECT_EQ(runtime.service<Physics>(), nullptr);
    // The type of the pointer is the key: the second Physics takes the place of the first, and
    // Audio is left alone.
    runtime.setService(&first);
    runtime.setService(&audio);
    runtime.setService(&second);
    ASSERT_NE(runtime.service<Physics>(), nullptr);
    EXPECT_EQ(runtime.service<Physics>()->id, 2);
    EXPECT_EQ(runtime.service<Audio>()->id, 3);
}

} // namespace
} // namespace dusk
