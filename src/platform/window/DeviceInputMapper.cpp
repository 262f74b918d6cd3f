/*
 * Turns device events into engine buttons, keys and axes, look drags and pointer events for the UI
 * sink. handle updates the held state event by event, while writeAxes combines move keys, left
 * stick and touch joystick into the move axes and so has to run regularly. The cursor lock decides
 * whether the mouse turns the view or acts as a pointer. Button holds are counted per id, because
 * several controls may share a button, and releaseAll returns all of this state to rest.
 */
#include "platform/window/DeviceInputMapper.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace dusk {

namespace {
enum LookPhase { kBegin, kDrag, kEnd };
constexpr float kMoveButtonThreshold = 0.1f;
constexpr float kTriggerHeld = 0.5f;
// Fingers use their slot number, from 0 up, as pointer id, so a negative id keeps the mouse apart
// from them.
constexpr int kMousePointer = -1;
} // namespace

DeviceInputMapper::DeviceInputMapper(EngineInput& input, InputBindings bindings)
    : input_(input), bindings_(std::move(bindings)) {
    horizontalButton_ = input_.buttonId("Horizontal");
    verticalButton_ = input_.buttonId("Vertical");
    horizontalAxis_ = input_.axisId("Horizontal");
    verticalAxis_ = input_.axisId("Vertical");
    padLookX_ = input_.axisId("YoPADX");
    padLookY_ = input_.axisId("YoPADY");
    resolveBindings();
}

// Everything is released while the old bindings still apply. Otherwise a control held across the
// change could release a different button from the one it pressed, and moveKeyHeld_ would no
// longer match the move keys.
void DeviceInputMapper::setBindings(InputBindings bindings) {
    releaseAll();
    bindings_ = std::move(bindings);
    resolveBindings();
}

void DeviceInputMapper::resolveBindings() {
    // Resolve every bound name once, so events never allocate.
    auto resolve = [&](const auto& list) {
        for (const auto& b : list) input_.buttonId(b.button);
    };
    resolve(bindings_.keys);
    resolve(bindings_.mouseButtons);
    resolve(bindings_.padButtons);
    resolve(bindings_.padTriggers);
    // Runs parallel to bindings_.moveKeys, index by index, so it is resized with it.
    moveKeyHeld_.assign(bindings_.moveKeys.size(), false);
}

// Presses the button on the first hold and releases it on the last. With E and the right mouse
// button both on "Interact", pressing both counts to 2, letting go of E leaves 1 and the button
// stays down, and the second release brings 0 and lets it up. A release at count 0 is ignored,
// which covers controls let go after releaseAll.
void DeviceInputMapper::holdId(int id, bool down) {
    if (id < 0) return;
    if (static_cast<std::size_t>(id) >= holdCount_.size()) holdCount_.resize(static_cast<std::size_t>(id) + 1, 0);
    int& count = holdCount_[static_cast<std::size_t>(id)];
    if (down) {
        if (count++ == 0) input_.pressButton(id);
    } else if (count > 0 && --count == 0) {
        input_.releaseButton(id);
    }
}

void DeviceInputMapper::hold(const char* button, bool down) { holdId(input_.buttonId(button), down); }

void DeviceInputMapper::handle(const InputEvent& e) {
    switch (e.type) {
    case InputEventType::KeyDown:
        // A repeat would raise the hold count again, and the single key-up could then not bring it
        // back to 0.
        if (!e.repeat) key(e, true);
        break;
    case InputEventType::KeyUp: key(e, false); break;
    case InputEventType::MouseButtonDown: mouseButton(e, true); break;
    case InputEventType::MouseButtonUp: mouseButton(e, false); break;
    case InputEventType::MouseMotion: mouseMotion(e); break;
    case InputEventType::GamepadAxis: padAxis(e); break;
    case InputEventType::GamepadButtonDown: padButton(e, true); break;
    case InputEventType::GamepadButtonUp: padButton(e, false); break;
    case InputEventType::GamepadRemoved:
        // The last stick position would otherwise keep feeding writeAxes after the pad is gone.
        pad_.left = pad_.right = glm::vec2(0.0f);
        break;
    case InputEventType::TouchDown:
    case InputEventType::TouchMove:
    case InputEventType::TouchUp: touch(e); break;
    case InputEventType::WindowResized: setScreenSize(glm::vec2(e.size)); break;
    // Key and button releases may go to another window from here on, so nothing is left held.
    case InputEventType::WindowFocusLost: releaseAll(); break;
    default: break;
    }
}

void DeviceInputMapper::key(const InputEvent& e, bool down) {
    auto code = static_cast<int>(e.key);
    // Code that reads keys directly sees the physical key, whatever it is bound to; the bounds
    // keep out codes beyond the engine's range.
    if (code > 0 && code < kKeyCodeCount) {
        if (down) input_.pressKey(static_cast<KeyCode>(code));
        else input_.releaseKey(static_cast<KeyCode>(code));
    }
    for (const auto& b : bindings_.keys) {
        if (b.control == e.key) hold(b.button, down);
    }
    // Only notes the state; the direction takes effect in the next writeAxes.
    for (std::size_t i = 0; i < bindings_.moveKeys.size(); ++i) {
        if (bindings_.moveKeys[i].key == e.key) moveKeyHeld_[i] = down;
    }
}

void DeviceInputMapper::mouseButton(const InputEvent& e, bool down) {
    if (cursorLocked_) {
        for (const auto& b : bindings_.mouseButtons) {
            if (b.control == e.mouseButton) hold(b.button, down);
        }
        return;
    }
    if (e.mouseButton != MouseButton::Left) return;
    ui::PointerSink* s = sink();
    if (s == nullptr) return;
    ui::PointerEvent p = pointer(kMousePointer, e.position, {}, e.position);
    if (down) {
        // Remembers whether the sink took the press, since moves and the release are passed on
        // only for a press it accepted.
        mouseToSink_ = s->pointerDown(p);
    } else if (mouseToSink_) {
        s->pointerUp(p);
        mouseToSink_ = false;
    }
}

void DeviceInputMapper::mouseMotion(const InputEvent& e) {
    if (cursorLocked_) {
        glm::vec2 centre = screen_ * 0.5f;
        // A locked cursor has no useful position, so a virtual one starts at the screen centre and
        // gathers the deltas. On a 1920 by 1080 screen, a first motion of (5, 0) begins the drag
        // at (960, 540) and then drags to (965, 540).
        if (!mouseLooking_) {
            mouseLooking_ = true;
            mouseLookPosition_ = centre;
            look(kBegin, pointer(kMousePointer, centre, {}, centre));
        }
        mouseLookPosition_ += e.delta;
        look(kDrag, pointer(kMousePointer, mouseLookPosition_, e.delta, centre));
        return;
    }
    if (mouseToSink_) {
        if (ui::PointerSink* s = sink()) s->pointerMove(pointer(kMousePointer, e.position, e.delta, e.position));
    }
}

void DeviceInputMapper::setCursorLocked(bool locked) {
    // Closes a running look drag, so the look surface gets its end event before the mouse becomes
    // a pointer.
    if (!locked) endMouseLook();
    cursorLocked_ = locked;
}

void DeviceInputMapper::endMouseLook() {
    if (!mouseLooking_) return;
    mouseLooking_ = false;
    glm::vec2 centre = screen_ * 0.5f;
    look(kEnd, pointer(kMousePointer, mouseLookPosition_, {}, centre));
}

void DeviceInputMapper::padAxis(const InputEvent& e) {
    switch (e.gamepadAxis) {
    case GamepadAxis::LeftX: pad_.left.x = e.axisValue; break;
    case GamepadAxis::LeftY: pad_.left.y = e.axisValue; break;
    case GamepadAxis::RightX: pad_.right.x = e.axisValue; break;
    case GamepadAxis::RightY: pad_.right.y = e.axisValue; break;
    default: {
        auto index = static_cast<std::size_t>(e.gamepadAxis);
        bool held = e.axisValue > kTriggerHeld;
        // Axis events arrive for every small change, so only a crossing of the threshold may reach
        // hold; otherwise one pull would be counted many times.
        if (held == pad_.triggerHeld[index]) break;
        pad_.triggerHeld[index] = held;
        for (const auto& b : bindings_.padTriggers) {
            if (b.control == e.gamepadAxis) hold(b.button, held);
        }
    }
    }
}

void DeviceInputMapper::padButton(const InputEvent& e, bool down) {
    for (const auto& b : bindings_.padButtons) {
        if (b.control == e.gamepadButton) hold(b.button, down);
    }
    for (const auto& k : bindings_.padKeys) {
        if (k.button != e.gamepadButton) continue;
        if (down) input_.pressKey(k.key);
        else input_.releaseKey(k.key);
    }
}

DeviceInputMapper::Finger* DeviceInputMapper::finger(std::int64_t id) {
    for (Finger& f : fingers_) {
        // A free slot still carries its last finger's id, so the role has to be tested too.
        if (f.role != FingerRole::None && f.id == id) return &f;
    }
    return nullptr;
}

// A finger's role is chosen when it lands and kept until it lifts, wherever it moves. The sink is
// asked first; a finger it declines becomes the joystick on the left half and a look drag on the
// right. On a screen 1920 wide, x 959 steers and x 960 looks.
void DeviceInputMapper::touch(const InputEvent& e) {
    // Touch positions come as fractions of the window: 0.25 across 1920 pixels is 480.
    const glm::vec2 position = e.position * screen_;
    if (e.type == InputEventType::TouchDown) {
        if (finger(e.finger) != nullptr) return;
        auto freeSlot = std::find_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.role == FingerRole::None; });
        if (freeSlot == fingers_.end()) return; // more fingers than anyone uses
        Finger& f = *freeSlot;
        f = {e.finger, FingerRole::None, position, position};
        const int slot = static_cast<int>(freeSlot - fingers_.begin());
        ui::PointerEvent p = pointer(slot, position, {}, position);
        ui::PointerSink* s = sink();
        if (s != nullptr && s->pointerDown(p)) {
            f.role = FingerRole::Sink;
        } else if (position.x < screen_.x * 0.5f) {
            f.role = FingerRole::Joystick;
        } else {
            f.role = FingerRole::Look;
            look(kBegin, p);
        }
        return;
    }
    Finger* f = finger(e.finger);
    if (f == nullptr) return;
    const int slot = static_cast<int>(f - fingers_.data());
    const glm::vec2 delta = e.type == InputEventType::TouchMove ? position - f->position : glm::vec2(0.0f);
    f->position = position;
    ui::PointerEvent p = pointer(slot, position, delta, f->press);
    const bool up = e.type == InputEventType::TouchUp;
    switch (f->role) {
    case FingerRole::Sink:
        if (ui::PointerSink* s = sink()) up ? s->pointerUp(p) : s->pointerMove(p);
        break;
    case FingerRole::Look: look(up ? kEnd : kDrag, p); break;
    default: break;
    }
    // Freed only after the event is delivered, since the switch above needs the role.
    if (up) f->role = FingerRole::None;
}

ui::PointerEvent DeviceInputMapper::pointer(int id, glm::vec2 position, glm::vec2 delta, glm::vec2 press) const {
    ui::PointerEvent p;
    p.pointerId = id;
    p.position = position;
    p.delta = delta;
    p.pressPosition = press;
    return p;
}

void DeviceInputMapper::look(int phase, const ui::PointerEvent& e) {
    // The surface is asked for at each phase, so it may change or be absent between the events of
    // one drag.
    ui::PointerHandler* h = lookSurface_ ? lookSurface_() : nullptr;
    if (h == nullptr) return;
    if (phase == kBegin) h->onBeginDrag(e);
    else if (phase == kDrag) h->onDrag(e);
    else h->onEndDrag(e);
}

// Rescales the rest of the range so that movement starts from 0 at the edge of the dead zone and
// keeps its direction. With a dead zone of 0.2, a push of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5.
// Lengths above 1 are capped.
glm::vec2 DeviceInputMapper::deadZone(glm::vec2 stick) const {
    float length = glm::length(stick);
    if (length <= bindings_.stickDeadZone) return glm::vec2(0.0f);
    float scaled = std::min((length - bindings_.stickDeadZone) / (1.0f - bindings_.stickDeadZone), 1.0f);
    return stick * (scaled / length);
}

glm::vec2 DeviceInputMapper::joystick() const {
    for (const Finger& f : fingers_) {
        if (f.role != FingerRole::Joystick) continue;
        // The radius is a share of the screen height, at least one pixel so that an unset screen
        // size cannot divide by zero. With a share of 0.1 on 1080 pixels, full tilt is 108 pixels,
        // and a finger 54 pixels above its press gives 0.5 forward.
        glm::vec2 v = (f.position - f.press) / std::max(bindings_.joystickRadius * screen_.y, 1.0f);
        v.y = -v.y; // screen y runs down; pushing up walks forward
        float length = glm::length(v);
        return length > 1.0f ? v / length : v;
    }
    return glm::vec2(0.0f);
}

// Opposite keys cancel out, and the sum of all sources is clamped so that keys and stick together
// never exceed 1 on an axis.
void DeviceInputMapper::writeAxes() {
    glm::vec2 keys(0.0f);
    for (std::size_t i = 0; i < moveKeyHeld_.size(); ++i) {
        if (moveKeyHeld_[i]) keys += bindings_.moveKeys[i].direction;
    }
    glm::vec2 stick = deadZone(pad_.left);
    // The stick's y is turned over to agree with the move keys, where forward is +1.
    stick.y = -stick.y;
    glm::vec2 move = glm::clamp(glm::clamp(keys, -1.0f, 1.0f) + stick + joystick(), -1.0f, 1.0f);
    input_.setAxis(horizontalAxis_, move.x);
    input_.setAxis(verticalAxis_, move.y);
    const int moveButtons[2] = {horizontalButton_, verticalButton_};
    for (int i = 0; i < 2; ++i) {
        bool held = std::abs(move[i]) > kMoveButtonThreshold;
        // Only changes are passed on, so each axis adds at most one hold to its button's count.
        if (held != moveHeld_[i]) holdId(moveButtons[i], held);
        moveHeld_[i] = held;
    }
    // As the pad reports it: the game's stick look has its own dead zone and curve.
    glm::vec2 lookStick = pad_.right * bindings_.lookStickScale;
    input_.setAxis(padLookX_, lookStick.x);
    input_.setAxis(padLookY_, lookStick.y);
}

// Ends drags and sink presses first, while their positions and roles are still known, then clears
// the counters and lets the engine drop everything at once.
void DeviceInputMapper::releaseAll() {
    endMouseLook();
    for (Finger& f : fingers_) {
        if (f.role == FingerRole::None) continue;
        const int slot = static_cast<int>(&f - fingers_.data());
        ui::PointerEvent p = pointer(slot, f.position, {}, f.press);
        if (f.role == FingerRole::Look) look(kEnd, p);
        if (f.role == FingerRole::Sink) {
            if (ui::PointerSink* s = sink()) s->pointerUp(p);
        }
        f.role = FingerRole::None;
    }
    if (mouseToSink_) {
        if (ui::PointerSink* s = sink()) s->pointerUp(pointer(kMousePointer, {}, {}, {}));
        mouseToSink_ = false;
    }
    // Zeroed directly instead of through holdId, because the engine's own releaseAll below lets
    // the buttons up.
    std::fill(holdCount_.begin(), holdCount_.end(), 0);
    std::fill(moveKeyHeld_.begin(), moveKeyHeld_.end(), false);
    moveHeld_[0] = moveHeld_[1] = false;
    // Also forgets the trigger states, so a trigger still pulled counts as a new press at its next
    // axis event.
    pad_ = {};
    input_.releaseAll();
}

} // namespace dusk
