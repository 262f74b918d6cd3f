// duskhouse: starts the game in a window, or headless (--headless) for
// automation: a scene run for a number of frames at a fixed frame time, or
// a play script (--play) with its journal of events (--journal).

#include <cstdio>
#include <memory>
#include <optional>

#include "CommandLine.h"
#include "Game.h"
#include "PlayerView.h"
#include "GameWindow.h"
#include "PlayScript.h"
#include "PlayScriptRunner.h"
#include "platform/base/Log.h"
#include "platform/base/UserFolders.h"
#include "platform/scene/FrameClock.h"

namespace {

// What every run shares: the seed, the journal and the script's opening
// settings, all before the scene loads. False when the journal cannot be written.
bool prepare(Game& game, const CommandLine& args, PlayScriptRunner* runner) {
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

int runHeadless(const CommandLine& args, std::optional<PlayScript> script) {
    Game game({.soundDevice = false}); // sounds are recorded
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

int runWindowed(const CommandLine& args, std::optional<PlayScript> script) {
    dusk::Log::writeToFile(dusk::UserFolders::state() / "duskhouse.log"); // the player's runs keep their log
    Game game({});
    auto window = GameWindow::open(game, args.window);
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
    CommandLine args;
    if (const std::optional<int> status = args.parse(argc, argv)) return *status;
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
