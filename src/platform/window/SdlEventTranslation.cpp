/*
 * Maps SDL events onto the neutral InputEvent, mostly by casting SDL's numbers straight to the
 * enums; compile-time checks guard the key and pad numbering. translateSdlEvent picks a branch by
 * event type and hands window and finger events to helpers. Events start from make, so fields a
 * kind does not use keep their defaults. An empty result tells the caller to skip the event, and
 * no state is kept between calls.
 */
#include "platform/window/SdlEventTranslation.h"

#include <SDL_events.h>

#include <algorithm>
#include <cstring>

namespace dusk {

// Spot checks on the numbering that the key cast below relies on; a shifted enumerator would
// otherwise silently turn one key into another.
static_assert(static_cast<int>(Key::A) == SDL_SCANCODE_A);
static_assert(static_cast<int>(Key::Num0) == SDL_SCANCODE_0);
static_assert(static_cast<int>(Key::F12) == SDL_SCANCODE_F12);
static_assert(static_cast<int>(Key::Up) == SDL_SCANCODE_UP);
static_assert(static_cast<int>(Key::RightAlt) == SDL_SCANCODE_RALT);
// Equal counts mean that a value below SDL's maximum is also below Count, which the range checks
// before the pad casts depend on.
static_assert(static_cast<int>(GamepadButton::Count) == SDL_CONTROLLER_BUTTON_MAX);
static_assert(static_cast<int>(GamepadAxis::Count) == SDL_CONTROLLER_AXIS_MAX);

namespace {

// The negative side reaches one step further than the positive: -32768 / 32767 is just under -1,
// so the clamp keeps the result in range.
float stickValue(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

InputEvent make(InputEventType type, Uint32 timestamp) {
    InputEvent e;
    e.type = type;
    e.timestampMs = timestamp;
    return e;
}

std::optional<InputEvent> translateWindowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
    // SDL sends this for size changes made by the program as well as by the user, whereas
    // SDL_WINDOWEVENT_RESIZED leaves out the program's own.
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        InputEvent e = make(InputEventType::WindowResized, w.timestamp);
        e.size = {w.data1, w.data2};
        return e;
    }
    case SDL_WINDOWEVENT_FOCUS_LOST: return make(InputEventType::WindowFocusLost, w.timestamp);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return make(InputEventType::WindowFocusGained, w.timestamp);
    // SDL can follow the closing of the last window with SDL_QUIT, so one close may yield two Quit
    // events and the reader must bear the second.
    case SDL_WINDOWEVENT_CLOSE: return make(InputEventType::Quit, w.timestamp);
    default: return std::nullopt;
    }
}

std::optional<InputEvent> translateTouch(const SDL_TouchFingerEvent& t) {
    // Only the three finger events are passed in, so whatever is neither down nor up is a move.
    InputEventType type = t.type == SDL_FINGERDOWN ? InputEventType::TouchDown
                        : t.type == SDL_FINGERUP   ? InputEventType::TouchUp
                                                   : InputEventType::TouchMove;
    InputEvent e = make(type, t.timestamp);
    e.finger = static_cast<std::int64_t>(t.fingerId);
    e.device = static_cast<std::int32_t>(t.touchId);
    e.position = {t.x, t.y};
    e.delta = {t.dx, t.dy};
    e.pressure = t.pressure;
    return e;
}

} // namespace

std::optional<InputEvent> translateSdlEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return make(InputEventType::Quit, event.quit.timestamp);
    case SDL_WINDOWEVENT: return translateWindowEvent(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        InputEvent e = make(event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp,
                            event.key.timestamp);
        // Key has a fixed underlying type of int, so a scancode without an enumerator is still a
        // valid value and keeps its number.
        e.key = static_cast<Key>(event.key.keysym.scancode);
        e.repeat = event.key.repeat != 0;
        return e;
    }
    case SDL_TEXTINPUT: {
        InputEvent e = make(InputEventType::TextInput, event.text.timestamp);
        // The copy takes SDL's whole array, so the check stops the build if that array ever
        // outgrows ours.
        static_assert(sizeof(e.text) >= sizeof(event.text.text));
        std::memcpy(e.text.data(), event.text.text, sizeof(event.text.text));
        e.text.back() = '\0';
        return e;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        InputEvent e = make(event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseButtonDown
                                                              : InputEventType::MouseButtonUp,
                            event.button.timestamp);
        // The cast needs MouseButton to keep SDL's numbers, 1 for left up to 5 for X2. Buttons
        // beyond those still produce an event, but as None.
        e.mouseButton = event.button.button <= SDL_BUTTON_X2 ? static_cast<MouseButton>(event.button.button)
                                                             : MouseButton::None;
        e.clicks = event.button.clicks;
        e.position = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
        return e;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        InputEvent e = make(InputEventType::MouseMotion, event.motion.timestamp);
        e.position = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
        e.delta = {static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel)};
        return e;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        InputEvent e = make(InputEventType::MouseWheel, event.wheel.timestamp);
        // With reversed scrolling SDL delivers negated amounts, so they are turned back: a flipped
        // y of -1.5 becomes 1.5, away from the user.
        float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        e.delta = {event.wheel.preciseX * flip, event.wheel.preciseY * flip};
        return e;
    }
    case SDL_CONTROLLERDEVICEADDED: {
        // `which` is a device index here; Window opens the pad and puts its instance id in.
        InputEvent e = make(InputEventType::GamepadAdded, event.cdevice.timestamp);
        e.device = event.cdevice.which;
        return e;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        InputEvent e = make(InputEventType::GamepadRemoved, event.cdevice.timestamp);
        // Unlike in the added event, `which` is already the instance id here.
        e.device = event.cdevice.which;
        return e;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        // The field is unsigned, so this one test also catches an invalid -1, which arrives as
        // 255.
        if (event.cbutton.button >= SDL_CONTROLLER_BUTTON_MAX) return std::nullopt;
        InputEvent e = make(event.type == SDL_CONTROLLERBUTTONDOWN ? InputEventType::GamepadButtonDown
                                                                   : InputEventType::GamepadButtonUp,
                            event.cbutton.timestamp);
        e.device = event.cbutton.which;
        e.gamepadButton = static_cast<GamepadButton>(event.cbutton.button);
        return e;
    }
    case SDL_CONTROLLERAXISMOTION: {
        if (event.caxis.axis >= SDL_CONTROLLER_AXIS_MAX) return std::nullopt;
        InputEvent e = make(InputEventType::GamepadAxis, event.caxis.timestamp);
        e.device = event.caxis.which;
        e.gamepadAxis = static_cast<GamepadAxis>(event.caxis.axis);
        // Triggers share this conversion: SDL reports them from 0 to 32767, which gives 0 to 1.
        e.axisValue = stickValue(event.caxis.value);
        return e;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return translateTouch(event.tfinger);
    default: return std::nullopt;
    }
}

} // namespace dusk
