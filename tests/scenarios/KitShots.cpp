// kit_shots FOLDER [phone]: pictures of the player's kit in a window: the
// flashlight off and on, the shotgun in the hand and firing, the creature
// shot down. With "phone" it draws the HUD's touch layout on a 2400x1080
// screen whose notch keeps 132 pixels of the left edge and 63 of the bottom.

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "Game.h"
#include "GameWindow.h"
#include "HouseVisit.h"
#include "ai/StateController.h"
#include "core/CamController.h"
#include "core/FlashLight.h"
#include "core/GestorArma.h"
#include "core/TouchActions.h"
#include "game/GameGestor.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiEventSystem.h"

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "shots";
    const bool phone = argc > 2 && std::strcmp(argv[2], "phone") == 0;
    std::filesystem::create_directories(folder);
    Game game({.settingsFile = std::filesystem::temp_directory_path() / "duskhouse-kit-shots.json",
               .soundDevice = false,
               .navCacheFolder = std::filesystem::temp_directory_path() / "duskhouse-shots-navmesh"});
    const glm::ivec2 size = phone ? glm::ivec2(2400, 1080) : glm::ivec2(1280, 720);
    auto window = GameWindow::open(game, {.size = size});
    if (!window || !game.loadScene("escenaDark")) {
        std::fprintf(stderr, "kit_shots: no window or no scene\n");
        return 1;
    }
    constexpr float kFrame = 1.0f / 60.0f;
    auto run = [&](int n) { window->run(n, kFrame, {}); };
    HouseVisit visit(game, run);
    auto shot = [&](const char* name) { window->run(1, kFrame, folder / name); };
    dusk::Runtime& runtime = game.runtime();
    run(300);  // the first day begins
    visit.startDay();
    FlashLight& light = *veldrift::CamController::Instance()->getComponent<FlashLight>();
    GestorArma& arma = *GameGestor::Instance()->getComponent<GestorArma>();
    TouchActions& touch = *runtime.findComponent<TouchActions>();

    if (phone) {
        game.ui()->setScreen(glm::vec2(size), {132.0f, 0.0f, 0.0f, 63.0f});
        for (int i = 0; i < 3; ++i) arma.GetTrozo();
        arma.CogoCartucho();
        run(60);
        light.PickBatery();
        visit.standAndLook({0.0f, 0.0f, 5.0f}, {0.0f, 1.0f, 9.0f});
        shot("kit-6-touch-layout-phone.png");
        return 0;
    }

    // The hall towards the clock, lit only by the moon through the windows.
    visit.standAndLook({0.0f, 0.0f, 5.2f}, {-0.9f, 1.0f, 8.8f});
    shot("kit-1-flashlight-off.png");
    light.SwitchFlash();
    shot("kit-2-flashlight-on.png");

    for (int i = 0; i < 3; ++i) arma.GetTrozo();
    arma.CogoCartucho();
    arma.CogoCartucho();
    run(60);
    shot("kit-3-shotgun-in-hand.png");
    touch.Disparo();
    run(3);
    shot("kit-4-shotgun-firing.png");

    // The creature, knocked down on the spot where it was shot.
    StateController& creature = *runtime.find("/Ghoul")->getComponent<StateController>();
    creature.Disparado();
    run(150);
    const glm::vec3 body = runtime.find("/Ghoul/Hips")->transform().position();
    visit.standAndLook(body + glm::vec3(-1.2f, -body.y, 1.6f), body);
    shot("kit-5-creature-down.png");
    return 0;
}
