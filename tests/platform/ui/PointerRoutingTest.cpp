/*
 * Feeds simulated fingers and a mouse into the UI event system and checks which element each
 * pointer reaches. The HUD is split between a touch stick on the left 40% and a recording surface
 * on the rest, so a pointer lands on one or the other unless a test adds, hides or destroys
 * something. Input enters through the driver, through the event system itself or through its
 * PointerSink interface. Frames are then stepped, and the outcome is read from the engine axes,
 * the joystick's held state and the surface's event list.
 */
#include "UiTestBase.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchJoystick.h"

#include <string>
#include <vector>

namespace dusk::ui::test {
namespace {

using fixture::element;

// A look surface that notes what reaches it, as the camera's drag zone does.
class DragSurface : public Component, public PointerHandler {
    DUSK_COMPONENT(DragSurface)
public:
    static void describe(TypeBuilder<DragSurface>&) {}
    // Each entry is the event name with the pointer id appended, such as "down1" for finger 1 or
    // "enter-1" for the mouse.
    std::vector<std::string> events;
    // Sum of all drag deltas. It keeps counting when note() folds repeated drags into one entry,
    // so the distance can be checked apart from the order of events.
    glm::vec2 dragged{0.0f};
    void onPointerDown(const PointerEvent& e) override { note("down", e); }
    void onPointerUp(const PointerEvent& e) override { note("up", e); }
    void onPointerClick(const PointerEvent& e) override { note("click", e); }
    void onBeginDrag(const PointerEvent& e) override { note("begin", e); }
    void onDrag(const PointerEvent& e) override {
        dragged += e.delta;
        note("drag", e);
    }
    void onEndDrag(const PointerEvent& e) override { note("end", e); }
    void onPointerEnter(const PointerEvent& e) override { note("enter", e); }
    void onPointerExit(const PointerEvent& e) override { note("exit", e); }

private:
    // Skips an entry equal to the last one, so a drag delivered in several steps shows as a single
    // "drag1" and the expected lists don't depend on the number of steps. Two different pointers
    // taking turns would still be listed one by one.
    void note(const char* what, const PointerEvent& e) {
        if (events.empty() || events.back() != std::string(what) + std::to_string(e.pointerId))
            events.push_back(std::string(what) + std::to_string(e.pointerId));
    }
};

class PointerRoutingTest : public UiTest {
protected:
    PointerRoutingTest() {
        SceneObject* hud = fixture::canvas(runtime, "HUD", 0);
        // The anchors split the width at 0.4: on the 1280 pixel screen the stick covers x from 0
        // to 512 and the look surface from 512 to 1280, both over the full height.
        SceneObject* stick = element(runtime, &hud->transform(), "Stick", {0, 0}, {0.4f, 1}, {0, 0}, {0, 0}, {0, 0});
        joystick = stick->addComponent<TouchJoystick>();
        SceneObject* look = element(runtime, &hud->transform(), "Look", {0.4f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0});
        surface = look->addComponent<DragSurface>();
        horizontal = runtime.input().axisId("Horizontal");
        vertical = runtime.input().axisId("Vertical");
    }
    float axis(int id) { return runtime.input().getAxis(id); }

    TouchJoystick* joystick = nullptr;
    DragSurface* surface = nullptr;
    int horizontal = 0, vertical = 0;
};

TEST_F(PointerRoutingTest, ADragReachesTheLookSurfaceWhileAnotherFingerHoldsTheStick) {
    // Finger 0 lands on the stick and pushes right and up by the full range.
    ASSERT_TRUE(driver.press("/HUD/Stick", 0));
    frame();
    // The finger moves about 99 pixels diagonally, more than the stick's range of 70, so the tilt
    // is cut to length 1 and each axis gets 1/√2, or 0.7071. Screen y grows downward, so -70 must
    // come out as a positive Vertical.
    driver.moveBy(0, {70, -70});
    frame();
    EXPECT_NEAR(axis(horizontal), 0.7071f, 1e-3f);
    EXPECT_NEAR(axis(vertical), 0.7071f, 1e-3f) << "up on the screen is up on the stick";

    // Finger 1 drags the view while finger 0 stays down.
    ASSERT_TRUE(driver.drag("/HUD/Look", {120, -30}, 1, 4));
    frame();
    EXPECT_EQ(surface->events, (std::vector<std::string>{"enter1", "down1", "begin1", "drag1", "up1", "click1", "end1", "exit1"}))
        << "released over the surface that took the press: a click too";
    // The sum equals the whole movement, so no part of it may be lost while the drag is being
    // recognised.
    EXPECT_NEAR(surface->dragged.x, 120.0f, 1e-3f);
    EXPECT_NEAR(surface->dragged.y, -30.0f, 1e-3f);
    EXPECT_NEAR(axis(horizontal), 0.7071f, 1e-3f) << "the stick never saw finger 1";
    EXPECT_TRUE(joystick->held());

    driver.release(0);
    frame();
    EXPECT_EQ(axis(horizontal), 0.0f);
    EXPECT_EQ(axis(vertical), 0.0f);
    EXPECT_FALSE(joystick->held());
}

// Inside the dead zone the axis is 0; beyond it the rest of the range is stretched back to 0..1 as
// (tilt - 0.12) / 0.88, so the value starts from 0 at the edge without a jump and still reaches 1
// at 70 pixels. Moving 8 pixels gives 8/70 = 0.114, below 0.12, so 0. Moving 35 gives a tilt of
// 0.5 and an axis of about 0.432.
TEST_F(PointerRoutingTest, TheStickHasADeadZoneAndARange) {
    struct Case {
        glm::vec2 moveUp;   // screen pixels (y down)
        glm::vec2 expected; // axis values
    };
    // 1280 x 720 is the reference size: one canvas unit per pixel. Range 70, dead zone 0.12.
    const Case cases[] = {
        {{8, 0}, {0, 0}},                        // inside the dead zone (and under the drag threshold)
        {{0, 12}, {0.0f, -(12.0f / 70 - 0.12f) / 0.88f}},
        {{35, 0}, {(0.5f - 0.12f) / 0.88f, 0}},  // half way
        {{-300, 0}, {-1, 0}},                    // beyond the range: full
    };
    for (const Case& c : cases) {
        // Every case presses anew and lets go at the end, so its movement is measured from a fresh
        // press and not added to the previous one.
        ASSERT_TRUE(driver.press("/HUD/Stick", 3));
        frame();
        driver.moveBy(3, c.moveUp);
        frame();
        EXPECT_NEAR(axis(horizontal), c.expected.x, 1e-3f) << c.moveUp.x << "," << c.moveUp.y;
        EXPECT_NEAR(axis(vertical), c.expected.y, 1e-3f) << c.moveUp.x << "," << c.moveUp.y;
        driver.release(3);
        frame();
    }
}

TEST_F(PointerRoutingTest, GroupsDecideWhatTakesATap) {
    int clicks = 0;
    // The panel's centre lies 300 units right of the screen's centre, at x = 940, which is over
    // the look surface. That overlap lets the test tell a tap the panel swallows from one that
    // falls through.
    SceneObject* panel = element(runtime, &runtime.find("/HUD")->transform(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {0.5f, 0.5f}, {300, 0}, {200, 200});
    auto* group = panel->addComponent<CanvasGroup>();
    SceneObject* b = element(runtime, &panel->transform(), "Button", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    b->addComponent<Image>();
    b->addComponent<Button>()->onClick.addListener([&] { ++clicks; });

    ASSERT_TRUE(driver.tap("/HUD/Panel/Button"));
    frame();
    EXPECT_EQ(clicks, 1);

    // The two flags differ in who gets the tap: without interactable the button ignores it but
    // nothing behind receives it, while without blocksPointers the group is passed over and the
    // look surface behind gets the full enter, down, up, click, exit sequence.
    group->interactable = false;
    driver.tap("/HUD/Panel/Button");
    frame();
    EXPECT_EQ(clicks, 1) << "a group that is not interactable disables its buttons";
    EXPECT_TRUE(surface->events.empty()) << "but still takes the tap";

    group->interactable = true;
    group->blocksPointers = false;
    driver.tap("/HUD/Panel/Button");
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(surface->events, (std::vector<std::string>{"enter0", "down0", "up0", "click0", "exit0"})) << "the tap falls through";

    // Pressing the button and sliding off before the release is no click.
    group->blocksPointers = true;
    driver.press("/HUD/Panel/Button");
    frame();
    // The button fills the 200 x 200 panel, so its edge is 100 units from the centre where the
    // press landed; 150 pixels down is well outside.
    driver.moveBy(0, {0, 150});
    driver.release(0);
    frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, AsTheDeviceLayersSinkItTakesOnlyPressesOnItsElements) {
    // With the look surface hidden nothing lies under (1000, 300), so that press has to be
    // declined. No frame has run yet, so the layout is done by hand before the sink is asked.
    runtime.find("/HUD/Look")->setActive(false);
    ui.layout();
    auto* sink = runtime.service<PointerSink>();
    ASSERT_EQ(sink, &ui);
    PointerEvent onStick{.pointerId = 0, .position = {100, 600}}, onNothing{.pointerId = 1, .position = {1000, 300}};
    EXPECT_TRUE(sink->pointerDown(onStick));
    EXPECT_FALSE(sink->pointerDown(onNothing)) << "left to the device layer's own look drag";
    frame();
    // 70 pixels is the stick's whole range, hence an axis of 1.
    onStick.position += glm::vec2(70, 0);
    sink->pointerMove(onStick);
    frame();
    EXPECT_NEAR(axis(horizontal), 1.0f, 1e-4f);
    // The device layer writes its own sum at every poll; a held stick writes over it.
    struct ZeroingDevice : RuntimeSystem {
        EngineInput* input;
        void pollInput() override { input->setAxis("Horizontal", 0.0f); }
    } device;
    device.input = &runtime.input();
    // Taking the UI out and installing it again puts it behind the device in the runtime's list of
    // systems. The order matters: if the device wrote last, its 0 would replace the stick's value.
    // The finger pressed earlier has to stay held across the reinstall.
    ui.uninstall();
    runtime.addSystem(&device);
    ui.install();
    frame();
    EXPECT_NEAR(axis(horizontal), 1.0f, 1e-4f);
    sink->pointerUp(onStick);
    frame();
    frame();
    EXPECT_EQ(axis(horizontal), 0.0f);
    // The device is a local object, so the runtime has to drop its pointer before the test
    // returns.
    runtime.removeSystem(&device);
}

// The elements exist before the second event system is created, so it cannot rely on seeing them
// being added. The fixture's own system is uninstalled first, and the new one needs its own screen
// size because the fixture sized only the old one.
TEST_F(PointerRoutingTest, AnEventSystemInstalledLaterFindsTheLiveElements) {
    ui.uninstall();
    UiEventSystem late(runtime);
    late.install();
    late.setScreen({1280, 720});
    UiDriver lateDriver(runtime, late);
    ASSERT_TRUE(lateDriver.tap("/HUD/Look", 2));
    frame();
    EXPECT_EQ(surface->events, (std::vector<std::string>{"enter2", "down2", "up2", "click2", "exit2"}));
    ASSERT_TRUE(lateDriver.press("/HUD/Stick", 3));
    frame();
    EXPECT_TRUE(joystick->held());
}

TEST_F(PointerRoutingTest, TheMouseHoversWithoutAPress) {
    const glm::vec2 look = *driver.centreOf("/HUD/Look"), stick = *driver.centreOf("/HUD/Stick");
    // The first move enters the surface, the second stays on it and the third leaves it for the
    // stick. Hovering gives enter and exit only, with no down or drag.
    ui.feedPointer(PointerRouter::kMouse, look, PointerPhase::Move);
    ui.feedPointer(PointerRouter::kMouse, look + glm::vec2(5, 0), PointerPhase::Move);
    ui.feedPointer(PointerRouter::kMouse, stick, PointerPhase::Move);
    frame();
    EXPECT_EQ(surface->events, (std::vector<std::string>{"enter-1", "exit-1"}));
    ui.feedPointer(PointerRouter::kMouse, stick, PointerPhase::Up); // a release with no press is nothing
    frame();
    EXPECT_FALSE(joystick->held());
}

TEST_F(PointerRoutingTest, AnElementThatGoesAwayMidDragGetsNothingMore) {
    ASSERT_TRUE(driver.press("/HUD/Look", 0));
    frame();
    driver.moveBy(0, {40, 0});
    frame();
    // From here on the surface pointer is dangling, so the test may not read its events and asks
    // only the router. The finger is still down at this point, and its release has to clear that
    // state though its target is gone.
    runtime.destroy(&surface->object());
    frame();
    driver.moveBy(0, {80, 0});
    driver.release(0);
    frame(); // must not touch the destroyed surface
    EXPECT_FALSE(ui.pointers().isDown(0));
}

} // namespace
} // namespace dusk::ui::test
