/*
 * Turns the program's arguments into the fields of CommandLine with CLI11, or into an exit status.
 * Validators look at each argument's text before it is stored, and parse then tests the
 * combinations that no single option can judge. Defaults are the members' initial values, so an
 * option left out keeps a value the later tests can recognise, such as -1 for frames.
 */
#include "CommandLine.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include <CLI/CLI.hpp>

namespace {

// "WxH" with two whole positive numbers.
std::string readSize(const std::string& text, glm::ivec2& size) {
    // The split is at the first 'x', and both halves must convert whole: "1280x720" gives 1280 and
    // 720, while "12x34x5" fails because "34x5" is no number.
    const auto x = text.find('x');
    int w = 0;
    int h = 0;
    if (x == std::string::npos || !CLI::detail::lexical_cast(text.substr(0, x), w) ||
        !CLI::detail::lexical_cast(text.substr(x + 1), h) || w <= 0 || h <= 0)
        return "expected WIDTHxHEIGHT in pixels, such as 1280x720, not '" + text + "'";
    // Written only once both numbers have passed, so refused text leaves the caller's size as it
    // was. An empty string means accepted, as CLI11 expects of a check.
    size = {w, h};
    return {};
}

// Refuses what is not a whole number of 0 or more, by name.
const CLI::Validator kFrameCount(
    [](std::string& text) {
        int value = 0;
        return CLI::detail::lexical_cast(text, value) && value >= 0 ? std::string()
                                                                    : "'" + text + "' is not a whole number of 0 or more";
    },
    "N");

// Zero is refused because a frameTime of 0 stands for the mode's default.
const CLI::Validator kPositiveSeconds(
    [](std::string& text) {
        float value = 0.0f;
        return CLI::detail::lexical_cast(text, value) && std::isfinite(value) && value > 0.0f
                   ? std::string()
                   : "'" + text + "' is not a number of seconds above 0";
    },
    "SECONDS");

const CLI::Validator kFinite(
    [](std::string& text) {
        float value = 0.0f;
        return CLI::detail::lexical_cast(text, value) && std::isfinite(value) ? std::string()
                                                                              : "'" + text + "' is not a finite number";
    },
    "NUMBER");

} // namespace

std::optional<int> CommandLine::parse(int argc, char** argv) {
    CLI::App app("Duskhouse: a first-person horror escape game.", "duskhouse");
    app.set_version_flag("--version", DUSK_VERSION);
    app.add_flag("--headless", headless, "run without a window, sound device or GPU");
    app.add_option("--scene", scene, "scene to load from content/scenes")->capture_default_str();
    app.add_option("--frames", frames, "frames to run (headless default 300; windowed: until closed)")
        ->check(kFrameCount);
    app.add_option("--frame-time", frameTime, "fixed frame time in seconds (headless default 1/60; windowed: real time)")
        ->check(kPositiveSeconds);
    app.add_option("--screenshot", screenshot, "save the last frame as PNG (windowed; give --frames too)");
    // CLI11 runs the check before this function, so the text is known to be good here and
    // readSize's message can be dropped.
    app.add_option_function<std::string>(
           "--size", [this](const std::string& text) { readSize(text, window.size); },
           "window size (default 1280x720)")
        ->type_name("WxH")
        ->check([](const std::string& text) {
            glm::ivec2 size;
            return readSize(text, size);
        });
    app.add_flag("--fullscreen", window.fullscreen, "start fullscreen (F11 switches)");
    app.add_flag_callback("--no-vsync", [this] { window.vsync = false; }, "do not wait for the display's refresh");
    // Bound to the option by reference, so it has to outlive app.parse. It stays empty when --view
    // is not given.
    std::vector<float> viewValues;
    app.add_option("--view", viewValues, "start with the player's feet at X,Y,Z, looking at YAW,PITCH degrees")
        ->delimiter(',')
        ->expected(5)
        ->type_name("X,Y,Z,YAW,PITCH")
        ->check(kFinite);
    app.add_option("--play", play, "play a script of timed steps, then quit (docs/automation.md); exit 3 when a step "
                                   "times out, 2 when the script cannot be read");
    app.add_option("--journal", journal, "write the game's events to FILE as JSON Lines");
    app.add_option("--seed", seed, "fix every random draw, so a headless run repeats exactly")
        ->check(CLI::Validator(
            [](std::string& text) {
                std::uint32_t value = 0;
                return text.front() != '-' && CLI::detail::lexical_cast(text, value)
                           ? std::string()
                           : "'" + text + "' is not a whole number from 0 to 4294967295";
            },
            "N"));
    try {
        // CLI::Success derives from CLI::ParseError, so its handler has to come first; otherwise
        // --help and --version would end as errors with status 2.
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "duskhouse: %s\nRun with --help for the options.\n", e.what());
        return 2;
    }
    if (!viewValues.empty()) {
        hasView = true;
        for (int i = 0; i < 5; ++i) view[i] = viewValues[static_cast<std::size_t>(i)];
    }
    // Frames is -1 when not given, and 0 also sets no end; GameWindow::run finds the last frame by
    // its count, so it needs one above 0.
    if (!screenshot.empty() && (headless || frames <= 0)) {
        std::fprintf(stderr, "duskhouse: --screenshot needs a window and --frames N\n");
        return 2;
    }
    // Zero counts as given here: only the untouched -1 passes.
    if (!play.empty() && frames >= 0) {
        std::fprintf(stderr, "duskhouse: --play runs until its script ends; leave out --frames\n");
        return 2;
    }
    return std::nullopt;
}
