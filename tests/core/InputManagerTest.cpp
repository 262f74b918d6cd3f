/*
 * Steps an InputManager through a real runtime: the tests set engine buttons and axes or call the
 * manager directly, run frames of 1/60 s, and read the queries, the button table or the log. A
 * press or release is stamped with a frame number when it is recorded, and the Down and Up queries
 * answer true in the frame after that stamp. An engine button therefore needs one frame to be
 * recorded and a second to be reported. The fixture makes the manager in SetUp, except where the
 * update order is itself under test.
 */
#include <gtest/gtest.h>

#include "core/CoreComponents.h"
#include "core/InputManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"

namespace veldrift {
namespace {

class InputManagerTest : public ::testing::Test {
protected:
    InputManagerTest() { registerCoreComponents(registry); }
    void SetUp() override {
        // GoogleTest builds a new fixture for each test, so the pointer starts null and this makes
        // the one manager the test uses.
        if (input == nullptr) makeManager();
    }
    void makeManager() { input = runtime.createObject("Input")->addComponent<InputManager>(); }
    dusk::EngineInput& engine() { return runtime.input(); }
    void frame() { runtime.frame(1.0f / 60.0f); }

    // Observes the manager from inside the frame, as game code does.
    struct Probe : dusk::Component {
        InputManager::eInput watched = InputManager::INPUT_INTERACT;
        // One entry per update, in the order Down, Held, Up, with a dash for false: "DH-" is a
        // press reported while the button is held.
        std::vector<std::string> seen;
        void update() override {
            const InputManager* m = InputManager::Instance();
            seen.push_back(std::string(m->GetButtonDown(watched) ? "D" : "-") + (m->GetButton(watched) ? "H" : "-") +
                           (m->GetButtonUp(watched) ? "U" : "-"));
        }
    };

    // Declared before the runtime because the runtime's initialiser takes it, and members are
    // initialised in declaration order.
    dusk::ComponentRegistry registry;
    dusk::Runtime runtime{registry};
    InputManager* input = nullptr;
};

class InputOrderTest : public InputManagerTest {
    // Leaves out the base SetUp so that the test can create a probe ahead of the manager.
    void SetUp() override {}
};

TEST_F(InputOrderTest, EdgesAreReportedInTheFollowingFrameOnlyToEveryCaller) {
    // One probe updates before the manager, one after.
    auto* early = runtime.createObject("Early")->addComponent<Probe>();
    // Has to come before the first frame, since the early probe uses Instance() without a null
    // check.
    makeManager();
    auto* late = runtime.createObject("Late")->addComponent<Probe>();
    frame();
    engine().pressButton("Interact");
    frame();  // recorded in this frame
    frame();  // reported here
    frame();
    engine().releaseButton("Interact");
    frame();
    frame();
    // The press is recorded in frame 2 and reported as an edge in frame 3; the release is recorded
    // in frame 5, where the held flag drops, and reported in frame 6.
    const std::vector<std::string> expected{"---", "-H-", "DH-", "-H-", "---", "--U"};
    EXPECT_EQ(late->seen, expected);
    // The early probe reads before the manager's own update in a frame, so it
    // sees the held flag one frame later, but the edges in the same frames.
    EXPECT_EQ(early->seen, (std::vector<std::string>{"---", "---", "DH-", "-H-", "-H-", "--U"}));
}

TEST_F(InputManagerTest, HoldingGivesOneEdgeAndASecondPressMovesNothing) {
    engine().pressButton("Interact");
    frame();
    auto& b = input->OrvVirtualButtons.at(InputManager::INPUT_INTERACT);
    const int pressedAt = b.lastPressedFrame;
    for (int i = 0; i < 10; ++i) frame();
    // A second press on a held button must keep the old stamp. A new stamp would make the Down
    // query true again one frame later.
    b.Pressed();
    EXPECT_EQ(b.lastPressedFrame, pressedAt);
    EXPECT_FALSE(input->GetButtonDown(InputManager::INPUT_INTERACT));
    EXPECT_TRUE(input->GetButton(InputManager::INPUT_INTERACT));
}

// Both events reach the engine before a frame runs, so the manager handles them in one update. The
// press has to be applied before the release, or the button would end up held.
TEST_F(InputManagerTest, DownAndUpInOneFrameEndReleasedWithBothFramesSet) {
    engine().pressButton("Drop");
    engine().releaseButton("Drop");
    frame();
    const auto& b = input->OrvVirtualButtons.at(InputManager::INPUT_DROP);
    EXPECT_FALSE(b.pressed);
    EXPECT_EQ(b.lastPressedFrame, runtime.time().frameCount());
    EXPECT_EQ(b.releasedFrame, runtime.time().frameCount());
    frame();
    // Down and Up are answered from the two stamps and not from the held flag, so a tap shorter
    // than a frame is still seen.
    EXPECT_TRUE(input->GetButtonDown(InputManager::INPUT_DROP));
    EXPECT_TRUE(input->GetButtonUp(InputManager::INPUT_DROP));
}

TEST_F(InputManagerTest, CrouchFromTouchAndReleaseWithoutHold) {
    frame();
    input->QuitaSentado();  // not held: still a release
    frame();
    EXPECT_TRUE(input->GetButtonUp(InputManager::INPUT_CROUCH));
    // The touch calls stamp the button at once, between frames, so a single frame is enough before
    // the edge is reported.
    input->DoSentarse();
    frame();
    EXPECT_TRUE(input->GetButtonDown(InputManager::INPUT_CROUCH));
    engine().pressButton("Crouch");  // already held: no new edge
    frame();
    // The second frame is the one in which an edge from the engine press would show, so the check
    // below would catch it.
    frame();
    EXPECT_FALSE(input->GetButtonDown(InputManager::INPUT_CROUCH));
    engine().releaseButton("Crouch");
    frame();
    frame();
    EXPECT_TRUE(input->GetButtonUp(InputManager::INPUT_CROUCH));
    EXPECT_FALSE(input->GetButton(InputManager::INPUT_CROUCH));
}

TEST_F(InputManagerTest, WrongKindQueriesLogTheirErrorAndReturnRest) {
    dusk::LogCapture log;
    EXPECT_FALSE(input->GetButton(InputManager::INPUT_LOOKX));
    EXPECT_FALSE(input->GetButtonUp(InputManager::INPUT_MOUSELOOKY));
    EXPECT_FLOAT_EQ(input->GetAxis(InputManager::INPUT_INTERACT), 0.0f);
    // ASSERT ends the test here if a line is missing, because the checks below index the captured
    // lines.
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].level, dusk::LogLevel::Error);
    EXPECT_EQ(log.lines()[0].text,
              "OrvInputManager.GetButtonDown:: No button ID 'INPUT_LOOKX'. Are you looking for an axis instead?");
    EXPECT_EQ(log.lines()[1].text,
              "OrvInputManager.GetButtonDown:: No button ID 'INPUT_MOUSELOOKY'. Are you looking for an axis instead?");
    EXPECT_EQ(log.lines()[2].text,
              "OrvInputManager.GetAxis:: No axis ID 'INPUT_INTERACT'. Are you looking for a button instead?");
}

TEST_F(InputManagerTest, AxesPassThroughAndPadLookIsScaled) {
    engine().setAxis("Horizontal", -0.25f);
    engine().setAxis("Vertical", 1.0f);
    engine().setAxis("YoPADX", 0.5f);
    engine().setAxis("YoPADY", -0.5f);
    frame();
    using I = InputManager;
    for (I::eInput a : {I::INPUT_HORIZONTAL, I::INPUT_VERTICAL, I::INPUT_MOUSELOOKX, I::INPUT_MOUSELOOKY, I::INPUT_LOOKX}) {
        EXPECT_FLOAT_EQ(input->GetAxis(a), input->GetAxisRaw(a));
    }
    EXPECT_FLOAT_EQ(input->GetAxis(I::INPUT_HORIZONTAL), -0.25f);
    // The pad axes come back multiplied by three with their sign kept: 0.5 gives 1.5 and -0.5
    // gives -1.5. The movement axes keep their value.
    EXPECT_FLOAT_EQ(input->GetAxis(I::INPUT_MOUSELOOKX), 1.5f);
    EXPECT_FLOAT_EQ(input->GetAxis(I::INPUT_MOUSELOOKY), -1.5f);
    EXPECT_FLOAT_EQ(input->GetAxis(I::INPUT_LOOKX), 0.0f);
}

TEST_F(InputManagerTest, PageButtonsAreReleasedAndStartTheRepeatDelay) {
    auto& next = input->OrvVirtualButtons.at(InputManager::INPUT_MENU_NEXT_PAGE);
    next.Pressed();
    frame();
    EXPECT_FALSE(next.pressed);
    // The delay is set to 0.2 s and the same frame already takes its own 1/60 s off it, which
    // leaves about 0.183 s.
    EXPECT_NEAR(input->rightStickButtonRepeatCounter, 0.2f - 1.0f / 60.0f, 1e-5f);
}

TEST_F(InputManagerTest, ADuplicateManagerRemovesItselfWithAWarning) {
    // Capturing starts before the second manager exists, so the warning is caught whichever step
    // logs it.
    dusk::LogCapture log;
    dusk::SceneObject* second = runtime.createObject("Input2");
    second->addComponent<InputManager>();
    frame();
    EXPECT_TRUE(log.contains("InputManager:: Duplicate instance of this, deleting second one."));
    EXPECT_EQ(runtime.find("/Input2"), nullptr);
    EXPECT_EQ(InputManager::Instance(), input);
}

} // namespace
} // namespace veldrift
