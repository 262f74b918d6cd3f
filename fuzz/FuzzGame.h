#pragma once

#include "Game.h"

// One headless game for the whole fuzzing run: its registry knows every
// component type the content may name, and its runtime loads scenes the way
// the real game does. Its settings and navigation cache live in the
// process's scratch folder, so fuzzing touches none of the player's files.
namespace fuzz {

Game& game();

} // namespace fuzz
