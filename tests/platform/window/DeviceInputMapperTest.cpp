/*
 * Feeds raw window events to the device mapper and checks what the engine sees: named buttons, key
 * codes, axes, and drags on the look surface. Each frame() passes its events to the mapper, has it
 * write the axes and starts a new input frame, after which buttons and axes can be read. Presses
 * and touches are offered to a UI sink first if one is set; those it declines steer or turn the
 * view. A Recorder stands in for both the look surface and the UI.
 */
#include "platform/window/DeviceInputMapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dusk {
namespace {

InputEvent keyEvent(Key k, bool down) {
    InputEvent e;
    e.type = down ? InputEventType::KeyDown : InputEventType::KeyUp;
    e.key = k;
    return e;
}
InputEvent padButton(GamepadButton b, bool down) {
    InputEvent e;
    e.type = down ? InputEventType::GamepadButtonDown : InputEventType::GamepadButtonUp;
    e.gamepadButton = b;
    return e;
}
InputEvent padAxis(GamepadAxis a, float v) {
    InputEvent e;
    e.type = InputEventType::GamepadAxis;
    e.gamepadAxis = a;
    e.axisValue = v;
    return e;
}
InputEvent mouseButton(MouseButton b, bool down, glm::vec2 at = {}) {
    InputEvent e;
    e.type = down ? InputEventType::MouseButtonDown : InputEventType::MouseButtonUp;
    e.mouseButton = b;
    e.position = at;
    return e;
}
// Touch positions are shares of the window, not pixels. With the fixture's 1000 x 500 window a
// step of 0.02 is 20 pixels across but only 10 down, so equal shares are not equal distances.
InputEvent touch(InputEventType type, std::int64_t finger, glm::vec2 at) {
    InputEvent e;
    e.type = type;
    e.finger = finger;
    e.position = at; // shares of the window
    return e;
}

// Records what reaches the look surface or the UI.
struct Recorder : ui::PointerHandler, ui::PointerSink {
    std::vector<std::string> calls;
    glm::vec2 dragged{0.0f};
    // The answer pointerDown() gives: true claims the pointer for the UI, false leaves it to the
    // mapper's own use.
    bool takePresses = false;
    void onBeginDrag(const ui::PointerEvent& e) override { calls.push_back("begin " + std::to_string(e.pointerId)); }
    // Adds up the movement without logging a call, so the call list holds just the start and end
    // of a drag.
    void onDrag(const ui::PointerEvent& e) override { dragged += e.delta; }
    void onEndDrag(const ui::PointerEvent& e) override { calls.push_back("end " + std::to_string(e.pointerId)); }
    bool pointerDown(const ui::PointerEvent& e) override {
        calls.push_back("ui down " + std::to_string(e.pointerId));
        return takePresses;
    }
    void pointerMove(const ui::PointerEvent&) override { calls.push_back("ui move"); }
    void pointerUp(const ui::PointerEvent&) override { calls.push_back("ui up"); }
};

class DeviceInputMapperTest : public ::testing::Test {
protected:
    DeviceInputMapperTest() {
        mapper.setScreenSize({1000, 500});
        mapper.setLookSurface([this] { return &look; });
    }
    // All events given in one call fall into the same input frame. A press and its release
    // therefore need two calls if the test is to see the button held in between.
    void frame(std::initializer_list<InputEvent> events) {
        for (const InputEvent& e : events) mapper.handle(e);
        mapper.writeAxes();
        input.beginFrame();
    }
    bool held(const char* name) { return input.getButton(input.buttonId(name)); }
    float axis(const char* name) { return input.getAxis(input.axisId(name)); }

    EngineInput input;
    DeviceInputMapper mapper{input};
    Recorder look;
};

TEST_F(DeviceInputMapperTest, DefaultControlsPressTheEngineButtons) {
    struct Case {
        InputEvent down, up;
        const char* button;
    };
    mapper.setCursorLocked(true);
    // Several rows share a button: E, the right mouse button and the pad's A all press Interact.
    // Each row therefore lets go again, or the next one on that button would find it held and see
    // no new down edge. The trigger is an axis, so its row passes from 0.9, which counts as
    // pressed, to 0.1, which counts as released.
    const Case cases[] = {
        {keyEvent(Key::E, true), keyEvent(Key::E, false), "Interact"},
        {keyEvent(Key::G, true), keyEvent(Key::G, false), "Drop"},
        {keyEvent(Key::Q, true), keyEvent(Key::Q, false), "Put In Inventory"},
        {keyEvent(Key::Backspace, true), keyEvent(Key::Backspace, false), "Close"},
        {keyEvent(Key::Escape, true), keyEvent(Key::Escape, false), "Menu"},
        {keyEvent(Key::C, true), keyEvent(Key::C, false), "Crouch"},
        {keyEvent(Key::LeftShift, true), keyEvent(Key::LeftShift, false), "Run"},
        {keyEvent(Key::Space, true), keyEvent(Key::Space, false), "Jump"},
        {mouseButton(MouseButton::Left, true), mouseButton(MouseButton::Left, false), "Fire1"},
        {mouseButton(MouseButton::Right, true), mouseButton(MouseButton::Right, false), "Interact"},
        {padButton(GamepadButton::A, true), padButton(GamepadButton::A, false), "Interact"},
        {padButton(GamepadButton::B, true), padButton(GamepadButton::B, false), "Drop"},
        {padButton(GamepadButton::X, true), padButton(GamepadButton::X, false), "Put In Inventory"},
        {padButton(GamepadButton::Y, true), padButton(GamepadButton::Y, false), "Close"},
        {padButton(GamepadButton::Start, true), padButton(GamepadButton::Start, false), "Menu"},
        {padButton(GamepadButton::LeftShoulder, true), padButton(GamepadButton::LeftShoulder, false), "Crouch"},
        {padAxis(GamepadAxis::RightTrigger, 0.9f), padAxis(GamepadAxis::RightTrigger, 0.1f), "Fire1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        frame({c.down});
        EXPECT_TRUE(held(c.button));
        EXPECT_TRUE(input.getButtonDown(input.buttonId(c.button)));
        frame({c.up});
        EXPECT_FALSE(held(c.button));
        EXPECT_TRUE(input.getButtonUp(input.buttonId(c.button)));
    }

    // Two controls on one button: it stays held until both let go.
    frame({keyEvent(Key::E, true), padButton(GamepadButton::A, true)});
    frame({keyEvent(Key::E, false)});
    EXPECT_TRUE(held("Interact"));
    frame({padButton(GamepadButton::A, false)});
    EXPECT_FALSE(held("Interact"));

    // Keys reach the engine by code too (the flashlight reads F); the pad's d-pad up stands for it.
    frame({keyEvent(Key::F, true)});
    EXPECT_TRUE(input.getKeyDown(KeyCode::F));
    // The key goes up and the d-pad goes down in the same frame, so F is held throughout; the test
    // asks for the held state and not for a new press.
    frame({keyEvent(Key::F, false), padButton(GamepadButton::DpadUp, true)});
    EXPECT_TRUE(input.getKey(KeyCode::F));
}

TEST_F(DeviceInputMapperTest, KeysStickAndJoystickMoveAndTheRightStickLooks) {
    frame({keyEvent(Key::W, true), keyEvent(Key::D, true)});
    EXPECT_EQ(axis("Vertical"), 1.0f);
    EXPECT_EQ(axis("Horizontal"), 1.0f);
    // The movement axes can also be read as buttons, which are held while a key pushes the axis
    // either way and released with it.
    EXPECT_TRUE(held("Vertical"));
    EXPECT_TRUE(held("Horizontal"));
    // Left arrow pushes the same axis as D but in the other direction, hence -1.
    frame({keyEvent(Key::W, false), keyEvent(Key::D, false), keyEvent(Key::Left, true)});
    EXPECT_EQ(axis("Vertical"), 0.0f);
    EXPECT_FALSE(held("Vertical"));
    EXPECT_EQ(axis("Horizontal"), -1.0f);
    frame({keyEvent(Key::Left, false)});

    // Stick up is negative on the pad and forward in the game; the dead zone swallows drift.
    frame({padAxis(GamepadAxis::LeftY, -1.0f), padAxis(GamepadAxis::LeftX, 0.1f)});
    EXPECT_NEAR(axis("Vertical"), 1.0f, 0.02f);
    frame({padAxis(GamepadAxis::LeftY, -0.1f), padAxis(GamepadAxis::LeftX, 0.05f)});
    EXPECT_EQ(axis("Vertical"), 0.0f);
    EXPECT_EQ(axis("Horizontal"), 0.0f);
    frame({padAxis(GamepadAxis::RightX, 1.0f)});
    EXPECT_NEAR(axis("YoPADX"), 1.0f, 1e-5f);
    frame({padAxis(GamepadAxis::RightX, 0.1f)});
    EXPECT_NEAR(axis("YoPADX"), 0.1f, 1e-5f) << "no dead zone here: the game's stick look has its own";

    // A finger on the left half is the joystick: 0.12 of the height (60 px) for a full tilt.
    frame({touch(InputEventType::TouchDown, 7, {0.2f, 0.6f})});
    EXPECT_EQ(axis("Vertical"), 0.0f);
    // 0.03 of the 1000 pixel width and 0.06 of the 500 pixel height are both 30 pixels, half of
    // the 60 needed for a full tilt. Up on the screen is a smaller y and must give a positive
    // Vertical.
    frame({touch(InputEventType::TouchMove, 7, {0.2f + 0.03f, 0.6f - 0.06f})});
    EXPECT_NEAR(axis("Horizontal"), 0.5f, 1e-4f) << "30 px right";
    EXPECT_NEAR(axis("Vertical"), 0.5f, 1e-4f) << "30 px up";
    // 0.3 of the height is 150 pixels, two and a half times the full tilt, and is cut to 1.
    frame({touch(InputEventType::TouchMove, 7, {0.2f, 0.6f - 0.3f})});
    EXPECT_NEAR(axis("Vertical"), 1.0f, 1e-4f) << "past the rim: a full tilt, no more";
    frame({touch(InputEventType::TouchUp, 7, {0.25f, 0.5f})});
    EXPECT_EQ(axis("Vertical"), 0.0f);
    EXPECT_TRUE(look.calls.empty()) << "the joystick finger never turns the view";
}

TEST_F(DeviceInputMapperTest, RightHalfFingersAndTheLockedMouseDragTheLookSurface) {
    // Two fingers at once: the left steers, the right looks.
    frame({touch(InputEventType::TouchDown, 1, {0.2f, 0.5f}), touch(InputEventType::TouchDown, 2, {0.8f, 0.5f})});
    // Finger 2 moves by 0.02 of the width and -0.02 of the height, which is (20, -10) pixels.
    // Finger 1 moves up by 0.06 of the height, 30 pixels, for a tilt of about 0.5.
    frame({touch(InputEventType::TouchMove, 2, {0.82f, 0.48f}), touch(InputEventType::TouchMove, 1, {0.2f, 0.44f})});
    EXPECT_EQ(look.dragged, glm::vec2(20, -10)) << "drag deltas in pixels";
    EXPECT_GT(axis("Vertical"), 0.4f);
    frame({touch(InputEventType::TouchUp, 2, {0.82f, 0.48f})});
    // The id is not the window's finger number: finger 2 was the second to touch and appears as
    // pointer 1, as the first finger took 0. The joystick finger leaves no entry here.
    EXPECT_EQ(look.calls, (std::vector<std::string>{"begin 1", "end 1"}));

    look.calls.clear();
    look.dragged = {};
    mapper.setCursorLocked(true);
    InputEvent motion;
    motion.type = InputEventType::MouseMotion;
    motion.delta = {5, -3};
    // Two motions of (5, -3) in one frame have to add up to (10, -6) and belong to a single drag.
    frame({motion, motion});
    EXPECT_EQ(look.dragged, glm::vec2(10, -6));
    mapper.setCursorLocked(false);
    frame({motion});
    EXPECT_EQ(look.dragged, glm::vec2(10, -6)) << "a free mouse does not turn the view";
    // The locked mouse drags as pointer -1 without any button pressed. The drag begins with the
    // first motion and is closed once the cursor is unlocked, so begin and end stay paired.
    EXPECT_EQ(look.calls, (std::vector<std::string>{"begin -1", "end -1"}));
}

TEST_F(DeviceInputMapperTest, TheUiTakesThePressesItWantsAndTheRestFallBack) {
    Recorder ui;
    mapper.setPointerSink([&ui] { return &ui; });
    ui.takePresses = true;
    // The touch starts on the left half, where the joystick would otherwise take it. Once the sink
    // has claimed the press, its move and release go to the sink as well. The mouse, with its
    // cursor not locked, is offered to the UI in the same way as pointer -1.
    frame({touch(InputEventType::TouchDown, 3, {0.2f, 0.5f}), touch(InputEventType::TouchMove, 3, {0.3f, 0.5f}),
           touch(InputEventType::TouchUp, 3, {0.3f, 0.5f}), mouseButton(MouseButton::Left, true, {10, 10}),
           mouseButton(MouseButton::Left, false, {10, 10})});
    EXPECT_EQ(axis("Horizontal"), 0.0f) << "a finger on a button is not the joystick";
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"ui down 0", "ui move", "ui up", "ui down -1", "ui up"}));

    ui.takePresses = false;
    // The sink now declines, so the finger falls back to the look surface: 0.05 of the width is 50
    // pixels. It becomes pointer 0 again because finger 3 has lifted and its id is free.
    frame({touch(InputEventType::TouchDown, 4, {0.9f, 0.5f}), touch(InputEventType::TouchMove, 4, {0.95f, 0.5f})});
    EXPECT_EQ(look.dragged, glm::vec2(50, 0));

    // Losing focus lets go of everything.
    frame({keyEvent(Key::E, true), keyEvent(Key::W, true)});
    InputEvent lost;
    lost.type = InputEventType::WindowFocusLost;
    // E, W and finger 4 are all still down, and no release event is sent for them. The mapper has
    // to clear the keys itself and also end the open drag, so that the look surface isn't left
    // waiting for its end.
    frame({lost});
    EXPECT_FALSE(held("Interact"));
    EXPECT_EQ(axis("Vertical"), 0.0f);
    EXPECT_EQ(look.calls.back(), "end 0");
    // A button counts the controls that hold it, so a count left over from before the focus was
    // lost would keep Interact down after this key is released.
    frame({keyEvent(Key::E, true)});
    EXPECT_TRUE(held("Interact")) << "and the next press counts from zero";
}

} // namespace
} // namespace dusk
