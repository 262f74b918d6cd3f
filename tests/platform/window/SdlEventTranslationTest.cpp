/*
 * Feeds hand-built SDL events to translateSdlEvent and checks the InputEvent that comes back, so
 * no window or device is needed. The cases sit in one table: a make function fills in the SDL
 * side, a check function reads the translated side, and the loop at the end joins them. Events
 * that the game should not see are cases too, and must come back as an empty optional.
 */
#include "platform/window/SdlEventTranslation.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace dusk {
namespace {

// The loop hands make an uninitialised event, so make has to assign the whole of it, through
// blank(), before it sets single fields.
struct Case {
    std::string name;
    std::function<void(SDL_Event&)> make;
    std::function<void(const InputEvent&)> check; // null: the event is dropped
};

// SDL_Event is a union, so the type goes in after the memset, which would otherwise wipe it.
// Zeroed fields are part of the cases: repeat stays 0 for the plain key down, and a mouse event's
// which stays 0, which is not SDL_TOUCH_MOUSEID.
SDL_Event blank(Uint32 type) {
    SDL_Event e;
    std::memset(&e, 0, sizeof(e));
    e.type = type;
    return e;
}

TEST(SdlEventTranslation, TranslatesEachDeviceEvent) {
    const Case cases[] = {
        {"key down",
         [](SDL_Event& e) {
             e = blank(SDL_KEYDOWN);
             e.key.keysym.scancode = SDL_SCANCODE_F;
             e.key.timestamp = 77;
         },
         [](const InputEvent& i) {
             EXPECT_EQ(i.type, InputEventType::KeyDown);
             EXPECT_EQ(i.key, Key::F);
             EXPECT_FALSE(i.repeat);
             EXPECT_EQ(i.timestampMs, 77u);
         }},
        {"key repeat of an unnamed key",
         [](SDL_Event& e) {
             e = blank(SDL_KEYDOWN);
             // The keypad 5 has no named Key, so its scancode number must come through the enum
             // unchanged instead of being dropped or folded into an unknown key.
             e.key.keysym.scancode = SDL_SCANCODE_KP_5;
             e.key.repeat = 1;
         },
         [](const InputEvent& i) {
             EXPECT_EQ(static_cast<int>(i.key), SDL_SCANCODE_KP_5);
             EXPECT_TRUE(i.repeat);
         }},
        {"key up",
         [](SDL_Event& e) {
             e = blank(SDL_KEYUP);
             e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
         },
         [](const InputEvent& i) {
             EXPECT_EQ(i.type, InputEventType::KeyUp);
             EXPECT_EQ(i.key, Key::Escape);
         }},
        {"text",
         [](SDL_Event& e) {
             e = blank(SDL_TEXTINPUT);
             // Bytes outside ASCII must arrive as they were sent; the text field is a fixed array
             // inside the event, so the string has to stay short.
             std::strcpy(e.text.text, "\xC3\xB1");
         },
         [](const InputEvent& i) { EXPECT_STREQ(i.text.data(), "\xC3\xB1"); }},
        {"mouse button",
         [](SDL_Event& e) {
             e = blank(SDL_MOUSEBUTTONDOWN);
             e.button.button = SDL_BUTTON_RIGHT;
             e.button.clicks = 2;
             e.button.x = 10;
             e.button.y = 20;
         },
         [](const InputEvent& i) {
             EXPECT_EQ(i.type, InputEventType::MouseButtonDown);
             EXPECT_EQ(i.mouseButton, MouseButton::Right);
             EXPECT_EQ(i.clicks, 2);
             EXPECT_EQ(i.position, glm::vec2(10, 20));
         }},
        {"mouse motion",
         [](SDL_Event& e) {
             e = blank(SDL_MOUSEMOTION);
             e.motion.x = 5;
             e.motion.y = 6;
             // The relative motion differs from the position, so a translation that read x and y
             // would give (5, 6) where (-3, 4) is wanted.
             e.motion.xrel = -3;
             e.motion.yrel = 4;
         },
         [](const InputEvent& i) {
             EXPECT_EQ(i.type, InputEventType::MouseMotion);
             EXPECT_EQ(i.delta, glm::vec2(-3, 4));
         }},
        {"mouse motion made from a touch is dropped",
         [](SDL_Event& e) {
             e = blank(SDL_MOUSEMOTION);
             // SDL can send a finger's movement a second time as mouse motion under this id.
             // Letting it through would count one drag as both touch and mouse.
             e.motion.which = SDL_TOUCH_MOUSEID;
         },
         nullptr},
        {"flipped wheel",
         [](SDL_Event& e) {
             e = blank(SDL_MOUSEWHEEL);
             e.wheel.preciseY = 1.5f;
             // SDL reports a flipped wheel with its values reversed, so the sign is turned back:
             // 1.5 becomes -1.5.
             e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
         },
         [](const InputEvent& i) { EXPECT_FLOAT_EQ(i.delta.y, -1.5f); }},
        {"pad plugged in",
         [](SDL_Event& e) {
             e = blank(SDL_CONTROLLERDEVICEADDED);
             // When a pad is added, which holds a device index, whereas the button and axis events
             // carry an instance id. Here the number is expected to pass through as it is.
             e.cdevice.which = 2;
         },
         [](const InputEvent& i) {
             EXPECT_EQ(i.type, InputEventType::GamepadAdded);
             EXPECT_EQ(i.device, 2);
         }},
        {"pad button",
         [](SDL_Event& e) {
             e = blank(SDL_CONTROLLERBUTTONDOWN);
             e.cbutton.which = 4;
             e.cbutton.button = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
         },
         [](const InputEvent& i) {
             EXPECT_EQ(i.type, InputEventType::GamepadButtonDown);
             EXPECT_EQ(i.device, 4);
             EXPECT_EQ(i.gamepadButton, GamepadButton::RightShoulder);
         }},
        {"stick at full left",
         [](SDL_Event& e) {
             e = blank(SDL_CONTROLLERAXISMOTION);
             e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
             // The negative end of the axis reaches one step further than the positive end, 32767.
             // Dividing by 32767 alone gives about -1.00003, which EXPECT_FLOAT_EQ refuses, so the
             // result has to stop at -1.
             e.caxis.value = -32768;
         },
         [](const InputEvent& i) {
             EXPECT_EQ(i.gamepadAxis, GamepadAxis::LeftX);
             EXPECT_FLOAT_EQ(i.axisValue, -1.0f);
         }},
        {"trigger half pulled",
         [](SDL_Event& e) {
             e = blank(SDL_CONTROLLERAXISMOTION);
             e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
             e.caxis.value = 16384;
         },
         [](const InputEvent& i) {
             EXPECT_EQ(i.gamepadAxis, GamepadAxis::RightTrigger);
             // The tolerance accepts either scale: 16384 / 32768 is 0.5 and 16384 / 32767 is about
             // 0.500015.
             EXPECT_NEAR(i.axisValue, 0.5f, 1e-3f);
         }},
        {"second finger down",
         [](SDL_Event& e) {
             e = blank(SDL_FINGERDOWN);
             e.tfinger.fingerId = 11;
             // Touch positions are fractions of the window, not pixels. Both values are exact in
             // binary, so the check can compare them with plain equality.
             e.tfinger.x = 0.75f;
             e.tfinger.y = 0.25f;
         },
         [](const InputEvent& i) {
             EXPECT_EQ(i.type, InputEventType::TouchDown);
             EXPECT_EQ(i.finger, 11);
             EXPECT_EQ(i.position, glm::vec2(0.75f, 0.25f));
         }},
        {"finger drag",
         [](SDL_Event& e) {
             e = blank(SDL_FINGERMOTION);
             e.tfinger.fingerId = 3;
             e.tfinger.dx = 0.01f;
         },
         [](const InputEvent& i) {
             EXPECT_EQ(i.type, InputEventType::TouchMove);
             EXPECT_FLOAT_EQ(i.delta.x, 0.01f);
         }},
        {"finger up",
         [](SDL_Event& e) { e = blank(SDL_FINGERUP); },
         [](const InputEvent& i) { EXPECT_EQ(i.type, InputEventType::TouchUp); }},
        {"resize",
         [](SDL_Event& e) {
             e = blank(SDL_WINDOWEVENT);
             e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
             e.window.data1 = 800;
             e.window.data2 = 600;
         },
         [](const InputEvent& i) {
             EXPECT_EQ(i.type, InputEventType::WindowResized);
             EXPECT_EQ(i.size, glm::ivec2(800, 600));
         }},
        {"close button",
         [](SDL_Event& e) {
             e = blank(SDL_WINDOWEVENT);
             e.window.event = SDL_WINDOWEVENT_CLOSE;
         },
         [](const InputEvent& i) { EXPECT_EQ(i.type, InputEventType::Quit); }},
        {"window moved is not ours to read", [](SDL_Event& e) {
             e = blank(SDL_WINDOWEVENT);
             e.window.event = SDL_WINDOWEVENT_MOVED;
         }, nullptr},
        {"quit", [](SDL_Event& e) { e = blank(SDL_QUIT); },
         [](const InputEvent& i) { EXPECT_EQ(i.type, InputEventType::Quit); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Event e;
        c.make(e);
        std::optional<InputEvent> out = translateSdlEvent(e);
        // A case built with nullptr holds an empty std::function, which tests as false; calling it
        // would throw, so the loop moves on here.
        if (!c.check) {
            EXPECT_FALSE(out.has_value());
            continue;
        }
        // ASSERT rather than EXPECT, because reading an empty optional is undefined. A failure
        // ends the test, and the cases after it do not run.
        ASSERT_TRUE(out.has_value());
        c.check(*out);
    }
}

} // namespace
} // namespace dusk
