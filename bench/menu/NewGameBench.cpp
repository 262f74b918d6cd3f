// From the main menu's new game to the first frame played in the house, in
// one process, headless: the menu's own wait before loading, the house
// parsed in the background a few steps a frame, built, started and run for
// one frame. The navigation mesh comes from its cache (warmed by a first,
// untimed run). Prints every run and the median of five.
//
//   build/bench/menu/new_game_bench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "Game.h"
#include "platform/scene/Journal.h"
#include "support/TempDir.h"
#include "ui/AjustesMenu.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double total = 0.0;   // seconds from the new game to the first frame of the house
    double loading = 0.0; // from the start of the background load
    int frames = 0;
};

Run playOnce(const Game::Options& options) {
    Game game(options);
    game.startUi({1280.0f, 720.0f});
    if (!game.loadScene("MainMenu")) return {};
    for (int i = 0; i < 30; ++i) game.runtime().frame(1.0f / 60.0f);
    Clock::time_point loadStart{};
    game.runtime().journal().listen([&](const dusk::Journal::Event& e) {
        if (e.at("event") == "scene_loading" && loadStart == Clock::time_point{}) loadStart = Clock::now();
    });
    const Clock::time_point start = Clock::now();
    AjustesMenu::Instance()->LoadGame();
    Run run;
    while (game.runtime().activeScene().name() != "escenaDark" && run.frames < 100000) {
        game.runtime().frame(1.0f / 60.0f);
        ++run.frames;
    }
    game.runtime().frame(1.0f / 60.0f); // the house's first frame: its start-up and one update
    ++run.frames;
    const Clock::time_point end = Clock::now();
    run.total = std::chrono::duration<double>(end - start).count();
    run.loading = std::chrono::duration<double>(end - loadStart).count();
    return run;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main() {
    const auto dir = dusk::test::tempDir("new-game-bench");
    const Game::Options options{.settingsFile = dir / "settings.json", .soundDevice = false, .navCacheFolder = dir / "navmesh"};
    playOnce(options); // bakes the navigation meshes into the cache
    std::vector<double> totals, loads;
    for (int i = 0; i < 5; ++i) {
        const Run run = playOnce(options);
        std::printf("run %d: %.3f s from the new game to the first frame of the house (%d frames); %.3f s of it loading\n",
                    i + 1, run.total, run.frames, run.loading);
        totals.push_back(run.total);
        loads.push_back(run.loading);
    }
    std::printf("median of 5: %.3f s in all, %.3f s loading (the menu waits %.1f s of game time first)\n",
                median(totals), median(loads), AjustesMenu::kWaitBeforeLoading);
    return 0;
}
