#pragma once

#include <functional>
#include <string>

#include "platform/scene/Routine.h"

namespace dusk {
class Runtime;
}

// The text entry of the code lock and the computer: the interaction is
// suspended (the cursor shown or not), the on-screen keyboard opens empty on
// one line with the typed text visible, and once it is no longer visible
// (done, cancelled or dismissed) `entered` gets whatever it holds. Without a
// keyboard the entry ends at once with an empty text, so the player is never
// left frozen.
dusk::Routine keyboardEntry(dusk::Runtime& runtime, bool showCursor, std::function<void(const std::string&)> entered);
