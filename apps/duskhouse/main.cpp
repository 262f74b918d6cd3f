// duskhouse: starts the game. Until the window exists it runs headless:
// loads a scene, runs a number of frames at a fixed frame time and prints
// the log.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Game.h"
#include "platform/scene/FrameClock.h"

namespace {

struct Arguments {
    std::string scene = "escenaDark";
    int frames = 300;
    float frameTime = 1.0f / 60.0f;
    bool ok = true;
};

void usage() {
    std::fprintf(stderr,
                 "usage: duskhouse [--headless] [--scene NAME] [--frames N] [--frame-time SECONDS]\n"
                 "  --headless       run without a window (the only mode for now)\n"
                 "  --scene NAME     scene to load from content/scenes (default escenaDark)\n"
                 "  --frames N       frames to run headless (default 300)\n"
                 "  --frame-time S   fixed frame time of a headless run (default 1/60)\n");
}

Arguments parse(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            continue;
        } else if (arg == "--scene" && hasValue) {
            a.scene = argv[++i];
        } else if (arg == "--frames" && hasValue) {
            a.frames = std::atoi(argv[++i]);
        } else if (arg == "--frame-time" && hasValue) {
            a.frameTime = static_cast<float>(std::atof(argv[++i]));
        } else {
            std::fprintf(stderr, "duskhouse: unknown or incomplete argument '%s'\n", argv[i]);
            a.ok = false;
        }
    }
    if (a.frames < 0 || a.frameTime <= 0.0f) a.ok = false;
    return a;
}

} // namespace

int main(int argc, char** argv) {
    const Arguments args = parse(argc, argv);
    if (!args.ok) {
        usage();
        return 2;
    }
    Game game({.soundDevice = false});  // headless: sounds are recorded
    if (!game.loadScene(args.scene)) return 1;
    dusk::FixedFrameClock clock(args.frameTime);
    for (int i = 0; i < args.frames; ++i) game.runtime().frame(clock.nextDelta());
    std::fprintf(stderr, "duskhouse: ran %d frames of scene '%s' (%.1f s of game time)\n", args.frames,
                 args.scene.c_str(), game.runtime().time().time());
    return 0;
}
