#pragma once

#include "platform/input/EngineInput.h"
#include "platform/ui/PointerSink.h"
#include "platform/window/InputBindings.h"

#include <array>
#include <functional>
#include <vector>

namespace dusk {

// Feeds the engine's named buttons and axes from device events, whatever
// mix of keyboard, mouse, pads and fingers is in use:
// - keys, mouse buttons, pad buttons and triggers press engine buttons
//   (a button held by two controls is released when both let go); every key
//   also reaches the engine by its code;
// - WASD or the arrows, the left stick and a finger on the left half of the
//   screen (the touch joystick) add up into the axes "Horizontal" and
//   "Vertical" and hold the buttons of the same names while off centre;
// - the right stick sets "YoPADX" / "YoPADY" as the pad reports it (no
//   dead zone here: the game's stick look shapes it);
// - the mouse while the cursor is locked, and a finger on the right half,
//   drag the look surface. Pointer traffic goes first to the UI event
//   system when one is set (the PointerSink); a press it does not take
//   falls back to the joystick / look split.
class DeviceInputMapper {
public:
    using SinkLookup = std::function<ui::PointerSink*()>;
    using HandlerLookup = std::function<ui::PointerHandler*()>;

    explicit DeviceInputMapper(EngineInput& input, InputBindings bindings = InputBindings::defaults());

    // The drawable size in pixels (touch positions arrive as shares of it).
    void setScreenSize(glm::vec2 pixels) { screen_ = pixels; }
    void setPointerSink(SinkLookup lookup) { sink_ = std::move(lookup); }
    void setLookSurface(HandlerLookup lookup) { lookSurface_ = std::move(lookup); }
    // Locked: mouse motion turns the view; free: the mouse is a pointer.
    void setCursorLocked(bool locked);

    // New bindings from the controls screen; everything held is let go first.
    void setBindings(InputBindings bindings);

    void handle(const InputEvent& e);
    // Writes this frame's axis values; call after the frame's events.
    void writeAxes();
    // Lets go of everything (the window lost focus).
    void releaseAll();

    glm::vec2 joystick() const;

private:
    enum class FingerRole : std::uint8_t { None, Sink, Joystick, Look };
    struct Finger {
        std::int64_t id = 0;
        FingerRole role = FingerRole::None;
        glm::vec2 press{0.0f};
        glm::vec2 position{0.0f};
    };
    struct PadState {
        glm::vec2 left{0.0f};
        glm::vec2 right{0.0f};
        std::array<bool, static_cast<std::size_t>(GamepadAxis::Count)> triggerHeld{};
    };

    void resolveBindings();
    void hold(const char* button, bool down);
    void holdId(int id, bool down);
    void key(const InputEvent& e, bool down);
    void mouseButton(const InputEvent& e, bool down);
    void mouseMotion(const InputEvent& e);
    void padAxis(const InputEvent& e);
    void padButton(const InputEvent& e, bool down);
    void touch(const InputEvent& e);
    Finger* finger(std::int64_t id);
    ui::PointerEvent pointer(int id, glm::vec2 position, glm::vec2 delta, glm::vec2 press) const;
    ui::PointerSink* sink() const { return sink_ ? sink_() : nullptr; }
    void look(int phase, const ui::PointerEvent& e);
    void endMouseLook();
    glm::vec2 deadZone(glm::vec2 stick) const;

    EngineInput& input_;
    InputBindings bindings_;
    glm::vec2 screen_{1280.0f, 720.0f};
    SinkLookup sink_;
    HandlerLookup lookSurface_;

    std::vector<int> holdCount_; // by engine button id
    int horizontalButton_, verticalButton_, horizontalAxis_, verticalAxis_, padLookX_, padLookY_;
    bool moveHeld_[2] = {false, false};

    std::vector<bool> moveKeyHeld_;
    PadState pad_;
    std::array<Finger, 10> fingers_{};
    bool cursorLocked_ = false;
    bool mouseLooking_ = false;
    bool mouseToSink_ = false;
    glm::vec2 mouseLookPosition_{0.0f};
};

} // namespace dusk
