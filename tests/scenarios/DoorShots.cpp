// door_shots FOLDER: pictures of the house's moving furniture and windows in
// a window: a door swinging, the desk drawer and the kitchen cupboard open,
// the sideboard open, the jump through the kitchen window, and the wake-up
// in the cellar at the start of the second day.

#include <cstdio>
#include <filesystem>

#include "Game.h"
#include "GameWindow.h"
#include "HouseVisit.h"
#include "core/GestorVentanaLink.h"
#include "core/VelCore.h"
#include "game/GameGestor.h"
#include "platform/scene/Runtime.h"

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "shots";
    std::filesystem::create_directories(folder);
    Game game({.settingsFile = std::filesystem::temp_directory_path() / "duskhouse-door-shots.json",
               .soundDevice = false,
               .navCacheFolder = std::filesystem::temp_directory_path() / "duskhouse-shots-navmesh"});
    auto window = GameWindow::open(game, {});
    if (!window || !game.loadScene("escenaDark")) {
        std::fprintf(stderr, "door_shots: no window or no scene\n");
        return 1;
    }
    constexpr float kFrame = 1.0f / 60.0f;
    const auto run = [&](int n) { window->run(n, kFrame, {}); };
    HouseVisit visit(game, run);
    auto shot = [&](const char* name) { window->run(1, kFrame, folder / name); };
    dusk::Runtime& runtime = game.runtime();
    run(280);  // the first day begins after the black

    visit.standAndLook({-0.35f, 0.0f, 1.3f}, {1.2f, 1.0f, 0.85f});
    visit.press("Interact");
    run(18);
    shot("door-swinging.png");

    visit.standAndLook({-4.25f, 0.0f, 1.75f}, {-5.1f, 0.75f, 1.4f});
    visit.press("Interact");
    run(50);
    shot("drawer-open.png");

    visit.standAndLook({2.4f, 0.0f, 8.6f}, runtime.find("/Props/RustyKey")->transform().position());
    visit.press("Interact");
    visit.press("Put In Inventory");
    visit.standAndLook({5.1f, 0.0f, 8.3f}, {5.3f, 0.45f, 9.28f});
    visit.press("Interact");
    run(70);
    shot("cupboard-open.png");

    visit.standAndLook({5.9f, 0.0f, -0.4f}, {6.2f, 0.45f, -1.5f});
    visit.press("Interact");
    run(60);
    shot("sideboard-open.png");

    // The shotgun's break, then the jump out to the yard.
    runtime.link<GestorVentanaLink>().DisparoCocina();
    visit.standAndLook({3.2f, 0.0f, 8.7f}, {3.2f, 1.5f, 10.0f});
    shot("window-broken.png");
    visit.press("Interact");
    run(95);
    shot("window-escape-glide.png");
    run(70);
    shot("window-escape-yard.png");

    // The second day: laid down in the cellar, the player wakes.
    veldrift::VelCore::Instance()->Sotano();
    GameGestor::Instance()->Muerto();
    run(340);
    shot("wake-up-rising.png");
    run(120);
    shot("wake-up-view.png");
    return 0;
}
