#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "GameWindow.h"

// The game's command line, read strictly: every number is checked whole
// (`--frames 10x` is refused) and a refusal names the argument.
struct CommandLine {
    std::string scene = "escenaDark";
    bool headless = false;
    int frames = -1;         // -1: the mode's default
    float frameTime = 0.0f;  // 0: the mode's default
    std::string screenshot;
    std::string play;
    std::string journal;
    std::optional<std::uint32_t> seed;
    WindowOptions window;
    bool hasView = false;
    float view[5] = {0, 0, 0, 0, 0}; // feet x, y, z, yaw, pitch

    // Reads the arguments. Returns the exit status when the game should not
    // start: 0 after --help or --version (printed to stdout), 2 for a bad
    // argument (the reason printed to stderr).
    std::optional<int> parse(int argc, char** argv);
};
