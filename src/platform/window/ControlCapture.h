#pragma once

#include "platform/window/ControlNames.h"

#include <functional>
#include <optional>

namespace dusk {

struct InputEvent;

// Waits for the next control a player presses on one device, for the
// controls screen: the window offers each device event here before it maps
// it, and a taken event does nothing else. Escape gives up on a keyboard or
// mouse wait, the pad's View on a pad wait (the callback gets nothing).
class ControlCapture {
public:
    using Done = std::function<void(std::optional<Control>)>;

    void listen(BindDevice device, Done done);
    void cancel();
    bool listening() const { return static_cast<bool>(done_); }

    // True when the event was taken.
    bool take(const InputEvent& e);

private:
    void finish(std::optional<Control> control);

    BindDevice device_ = BindDevice::Keyboard;
    Done done_;
};

} // namespace dusk
