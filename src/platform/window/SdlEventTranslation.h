#pragma once

#include "platform/window/InputEvent.h"

#include <optional>

union SDL_Event;

namespace dusk {

// Turns one SDL event into our neutral event, or nothing for events the game
// does not read (and for mouse events SDL synthesises from touches, so a
// finger is never read twice). Pure: positions stay in SDL's window
// coordinates here; Window scales them to drawable pixels, opens hot-plugged
// pads and replaces a resize's window size by the drawable size.
std::optional<InputEvent> translateSdlEvent(const SDL_Event& event);

} // namespace dusk
