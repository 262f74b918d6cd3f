// duskhouse: starts the game in a window, or headless (--headless) for
// automation: a scene run for a number of frames at a fixed frame time.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "DayStartStandIn.h"
#include "Game.h"
#include "GameWindow.h"
#include "platform/scene/FrameClock.h"

namespace {

struct Arguments {
    std::string scene = "escenaDark";
    bool headless = false;
    int frames = -1;         // -1: the mode's default
    float frameTime = 0.0f;  // 0: the mode's default
    std::string screenshot;
    WindowOptions window;
    bool hasView = false;
    float view[5] = {0, 0, 0, 0, 0}; // feet x, y, z, yaw, pitch
    bool ok = true;
};

void usage() {
    std::fprintf(stderr,
                 "usage: duskhouse [--headless] [--scene NAME] [--frames N] [--frame-time SECONDS]\n"
                 "                 [--screenshot FILE] [--size WxH] [--fullscreen] [--no-vsync]\n"
                 "  --headless         run without a window, sound device or GPU\n"
                 "  --scene NAME       scene to load from content/scenes (default escenaDark)\n"
                 "  --frames N         frames to run (headless default 300; windowed: until closed)\n"
                 "  --frame-time S     fixed frame time (headless default 1/60; windowed: real time)\n"
                 "  --screenshot FILE  save the last frame as PNG (windowed; give --frames too)\n"
                 "  --size WxH         window size (default 1280x720)\n"
                 "  --fullscreen       start fullscreen (F11 switches)\n"
                 "  --no-vsync         do not wait for the display's refresh\n"
                 "  --view X,Y,Z,YAW,PITCH  start with the player's feet there, looking that way\n");
}

Arguments parse(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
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
    return a;
}

int runHeadless(const Arguments& args) {
    Game game({.soundDevice = false}); // sounds are recorded
    if (!game.loadScene(args.scene)) return 1;
    const int frames = args.frames < 0 ? 300 : args.frames;
    dusk::FixedFrameClock clock(args.frameTime > 0.0f ? args.frameTime : 1.0f / 60.0f);
    for (int i = 0; i < frames; ++i) game.runtime().frame(clock.nextDelta());
    std::fprintf(stderr, "duskhouse: ran %d frames of scene '%s' (%.1f s of game time)\n", frames, args.scene.c_str(),
                 game.runtime().time().time());
    return 0;
}

int runWindowed(const Arguments& args) {
    Game game({});
    auto window = GameWindow::open(game, args.window);
    if (!window) {
        std::fprintf(stderr, "duskhouse: no window (no display or no OpenGL 3.3); try --headless\n");
        return 1;
    }
    if (!game.loadScene(args.scene)) return 1;
    if (args.hasView) {
        game.runtime().frame(0.0f); // the scene's start-up places the player first
        DayStartStandIn::placeView(game.runtime(), {args.view[0], args.view[1], args.view[2]}, args.view[3], args.view[4]);
    }
    return window->run(args.frames < 0 ? 0 : args.frames, args.frameTime, args.screenshot);
}

} // namespace

int main(int argc, char** argv) {
    const Arguments args = parse(argc, argv);
    if (!args.ok) {
        usage();
        return 2;
    }
    return args.headless ? runHeadless(args) : runWindowed(args);
}
