/*
 * Holds one waiting callback, done_, and answers it once, with a control or with nothing. listen
 * arms it, take tests device events against the awaited device, and finish disarms it.
 */
#include "platform/window/ControlCapture.h"

#include "platform/window/InputEvent.h"

namespace dusk {

namespace {
constexpr float kTriggerPulled = 0.5f;
}

void ControlCapture::listen(BindDevice device, Done done) {
    // A wait still pending is answered with nothing before the new one replaces it.
    cancel();
    device_ = device;
    done_ = std::move(done);
}

void ControlCapture::cancel() {
    if (done_) finish(std::nullopt);
}

void ControlCapture::finish(std::optional<Control> control) {
    // The callback is moved out and cleared before it runs, so it can call listen again without
    // its new wait being wiped.
    Done done = std::move(done_);
    done_ = nullptr;
    done(control);
}

bool ControlCapture::take(const InputEvent& e) {
    if (!done_) return false;
    switch (e.type) {
    case InputEventType::KeyDown:
        // Tested before the device, so Escape ends a wait on any device and can never be captured.
        if (e.key == Key::Escape) {
            finish(std::nullopt);
            return true;
        }
        if (device_ != BindDevice::Keyboard) return false;
        // Repeats of a key already held are swallowed without answering; a key with no name ends
        // the wait with nothing.
        if (!e.repeat) {
            finish(controlName(Control{e.key}).empty() ? std::nullopt : std::optional<Control>(Control{e.key}));
        }
        return true;
    case InputEventType::MouseButtonDown:
        if (device_ != BindDevice::Mouse) return false;
        finish(Control{e.mouseButton});
        return true;
    case InputEventType::GamepadButtonDown:
        if (device_ != BindDevice::Pad) return false;
        finish(e.gamepadButton == GamepadButton::Back ? std::nullopt : std::optional<Control>(Control{e.gamepadButton}));
        return true;
    case InputEventType::GamepadAxis:
        // Sticks and light trigger pulls are left to others: 0.49 passes by, 0.5 is captured.
        if (device_ != BindDevice::Pad || e.axisValue < kTriggerPulled ||
            (e.gamepadAxis != GamepadAxis::LeftTrigger && e.gamepadAxis != GamepadAxis::RightTrigger)) {
            return false;
        }
        finish(Control{e.gamepadAxis});
        return true;
    default: return false;
    }
}

} // namespace dusk
