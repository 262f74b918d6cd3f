#pragma once

#include "platform/anim/AnimAssets.h"

// The animation content of the game's content folder, read with the
// game's component types, for the clip files that fuzzed controllers and
// timelines name.
namespace fuzz {

dusk::AnimAssets& animContent();
const dusk::ComponentRegistry& componentTypes();

} // namespace fuzz
