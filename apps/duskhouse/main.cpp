// duskhouse: starts the game in a window, or headless (--headless) for
// automation: a scene run for a number of frames at a fixed frame time, or
// a play script (--play) with its journal of events (--journal).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "PlayerView.h"
#include "Game.h"
#include "GameWindow.h"
#include "PlayScript.h"
#include "PlayScriptRunner.h"
#include "platform/base/GeneratedCache.h"
#include "platform/scene/FrameClock.h"

namespace {

struct Arguments {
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
    bool ok = true;
    bool help = false;
};

void usage() {
    std::fprintf(stderr,
                 "usage: duskhouse [--headless] [--scene NAME] [--frames N] [--frame-time SECONDS]\n"
                 "                 [--screenshot FILE] [--size WxH] [--fullscreen] [--no-vsync]\n"
                 "                 [--play SCRIPT] [--journal FILE] [--seed N]\n"
                 "  --headless         run without a window, sound device or GPU\n"
                 "  --scene NAME       scene to load from content/scenes (default escenaDark)\n"
                 "  --frames N         frames to run (headless default 300; windowed: until closed)\n"
                 "  --frame-time S     fixed frame time (headless default 1/60; windowed: real time)\n"
                 "  --screenshot FILE  save the last frame as PNG (windowed; give --frames too)\n"
                 "  --size WxH         window size (default 1280x720)\n"
                 "  --fullscreen       start fullscreen (F11 switches)\n"
                 "  --no-vsync         do not wait for the display's refresh\n"
                 "  --view X,Y,Z,YAW,PITCH  start with the player's feet there, looking that way\n"
                 "  --play SCRIPT      play a script of timed steps, then quit (docs/automation.md);\n"
                 "                     exit 3 when a step times out, 2 when the script cannot be read\n"
                 "  --journal FILE     write the game's events to FILE as JSON Lines\n"
                 "  --seed N           fix every random draw, so a headless run repeats exactly\n");
}

Arguments parse(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            a.help = true;
        } else if (arg == "--headless") {
            a.headless = true;
        } else if (arg == "--fullscreen") {
            a.window.fullscreen = true;
        } else if (arg == "--no-vsync") {
            a.window.vsync = false;
        } else if (arg == "--scene" && hasValue) {
            a.scene = argv[++i];
        } else if (arg == "--frames" && hasValue) {
            a.frames = std::atoi(argv[++i]);
            if (a.frames < 0) a.ok = false;
        } else if (arg == "--frame-time" && hasValue) {
            a.frameTime = static_cast<float>(std::atof(argv[++i]));
            if (a.frameTime <= 0.0f) a.ok = false;
        } else if (arg == "--screenshot" && hasValue) {
            a.screenshot = argv[++i];
        } else if (arg == "--play" && hasValue) {
            a.play = argv[++i];
        } else if (arg == "--journal" && hasValue) {
            a.journal = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            char* end = nullptr;
            const unsigned long long seed = std::strtoull(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || seed > UINT32_MAX) a.ok = false;
            else a.seed = static_cast<std::uint32_t>(seed);
        } else if (arg == "--view" && hasValue) {
            a.hasView = std::sscanf(argv[++i], "%f,%f,%f,%f,%f", &a.view[0], &a.view[1], &a.view[2], &a.view[3],
                                    &a.view[4]) == 5;
            a.ok = a.ok && a.hasView;
        } else if (arg == "--size" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &a.window.size.x, &a.window.size.y) != 2 || a.window.size.x <= 0 ||
                a.window.size.y <= 0)
                a.ok = false;
        } else {
            std::fprintf(stderr, "duskhouse: unknown or incomplete argument '%s'\n", argv[i]);
            a.ok = false;
        }
    }
    if (!a.screenshot.empty() && (a.headless || a.frames <= 0)) {
        std::fprintf(stderr, "duskhouse: --screenshot needs a window and --frames N\n");
        a.ok = false;
    }
    if (!a.play.empty() && a.frames >= 0) {
        std::fprintf(stderr, "duskhouse: --play runs until its script ends; leave out --frames\n");
        a.ok = false;
    }
    return a;
}

std::filesystem::path soundCache() { return dusk::GeneratedCache::userFolder("sounds"); }

// What every run shares: the seed, the journal and the script's opening
// settings, all before the scene loads. False when the journal cannot be written.
bool prepare(Game& game, const Arguments& args, PlayScriptRunner* runner) {
    if (args.seed) game.runtime().random().reseed(*args.seed);
    if (!args.journal.empty()) {
        std::string error;
        if (!game.runtime().journal().open(args.journal, error)) {
            std::fprintf(stderr, "duskhouse: %s\n", error.c_str());
            return false;
        }
    }
    if (runner != nullptr) runner->applyOpeningSettings();
    return true;
}

int runHeadless(const Arguments& args, std::optional<PlayScript> script) {
    Game game({.soundDevice = false, .soundCacheFolder = soundCache()}); // sounds are recorded
    std::unique_ptr<PlayScriptRunner> runner;
    if (script) {
        game.startUi({1280.0f, 720.0f}); // taps reach the HUD as in a window of that size
        runner = std::make_unique<PlayScriptRunner>(game, std::move(*script));
    }
    if (!prepare(game, args, runner.get()) || !game.loadScene(args.scene)) return 1;
    const float frameTime = args.frameTime > 0.0f ? args.frameTime : 1.0f / 60.0f;
    if (runner) {
        const int status = runner->playHeadless(frameTime);
        std::fprintf(stderr, "duskhouse: played '%s' (%.1f s of game time)\n", args.play.c_str(),
                     game.runtime().time().time());
        return status;
    }
    dusk::FixedFrameClock clock(frameTime);
    const int frames = args.frames < 0 ? 300 : args.frames;
    for (int i = 0; i < frames; ++i) game.runtime().frame(clock.nextDelta());
    std::fprintf(stderr, "duskhouse: ran %d frames of scene '%s' (%.1f s of game time)\n", frames, args.scene.c_str(),
                 game.runtime().time().time());
    return 0;
}

int runWindowed(const Arguments& args, std::optional<PlayScript> script) {
    // The window shows its loading frame before the game starts.
    auto opened = GameWindow::openWindow(args.window);
    Game game({.soundCacheFolder = soundCache()});
    auto window = GameWindow::open(game, std::move(opened), args.window);
    if (!window) {
        std::fprintf(stderr, "duskhouse: no window (no display or no OpenGL 3.3); try --headless\n");
        return 1;
    }
    // Joins the frame after the window, so its input and its screenshots come last.
    std::unique_ptr<PlayScriptRunner> runner;
    if (script) {
        runner = std::make_unique<PlayScriptRunner>(game, std::move(*script));
        runner->setScreenshotTaker([&window](const std::filesystem::path& file) { return window->saveScreenshot(file); });
    }
    if (!prepare(game, args, runner.get()) || !game.loadScene(args.scene)) return 1;
    if (args.hasView) {
        game.runtime().frame(0.0f); // the scene's start-up places the player first
        placePlayerView(game.runtime(), {args.view[0], args.view[1], args.view[2]}, args.view[3], args.view[4]);
    }
    const int status = window->run(args.frames < 0 ? 0 : args.frames, args.frameTime, args.screenshot);
    return runner && runner->finished() ? runner->exitCode() : status;
}

} // namespace

int main(int argc, char** argv) {
    const Arguments args = parse(argc, argv);
    if (args.help) {
        usage();
        return 0;
    }
    if (!args.ok) {
        usage();
        return 2;
    }
    std::optional<PlayScript> script;
    if (!args.play.empty()) {
        try {
            script = PlayScript::read(args.play);
        } catch (const PlayScriptError& e) {
            std::fprintf(stderr, "duskhouse: %s\n", e.what());
            return 2;
        }
    }
    return args.headless ? runHeadless(args, std::move(script)) : runWindowed(args, std::move(script));
}
