// puzzle_shots FOLDER: pictures of the puzzles in a window: the study's
// computer showing a guest's picture (served from a local server), and the
// cellar's altar before and after its offerings.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "Game.h"
#include "GameWindow.h"
#include "HouseVisit.h"
#include "platform/render/ImageFile.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/ScreenKeyboard.h"
#include "puzzles/EasterEgg.h"
#include "puzzles/GestorAltar.h"
#include "support/LocalHttpServer.h"

namespace {

// A guest's portrait: a pale face with dark eyes on a dusky background.
std::string portrait(const std::filesystem::path& folder) {
    dusk::Image image(256, 256, 4);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            std::uint8_t* p = image.at(x, y);
            // Scales the distance from (128, 120) by the half axes 80 and 100, so the face is
            // where the squares add up to less than 1. At x = 208, y = 120 the sum is exactly 1,
            // just outside.
            const float fx = (x - 128) / 80.0f, fy = (y - 120) / 100.0f;
            const bool face = fx * fx + fy * fy < 1.0f;
            // Taking the absolute distance from the middle column mirrors one circle into two
            // eyes, centred at x = 96 and x = 160 with a radius of 12.
            const bool eye = std::hypot(std::abs(x - 128) - 32.0f, y - 105.0f) < 12.0f;
            const bool mouth = std::abs(y - 165) < 5 && std::abs(x - 128) < 30;
            // Runs from 40 at the top to 103 at the bottom; the blue channel's extra 30 makes at
            // most 133, which still fits a byte.
            const std::uint8_t shade = static_cast<std::uint8_t>(40 + y / 4);
            p[0] = face ? (eye || mouth ? 30 : 225) : shade;
            p[1] = face ? (eye || mouth ? 20 : 200) : static_cast<std::uint8_t>(shade / 2);
            p[2] = face ? (eye || mouth ? 20 : 180) : static_cast<std::uint8_t>(shade + 30);
            p[3] = 255;
        }
    }
    const auto file = folder / "guest.png";
    dusk::writePng(file.string(), image);
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The picture lives on in the returned string, so the folder keeps just the shots.
    std::filesystem::remove(file);
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "shots";
    // Comes before the server is set up, because the portrait is written into this folder on its
    // way to memory.
    std::filesystem::create_directories(folder);
    dusk::test::LocalHttpServer server;
    server.answer("/guests/ophelia.png", {.body = portrait(folder)});
    // Settings and navigation cache go to the temporary folder, apart from those of a normal game.
    Game game({.settingsFile = std::filesystem::temp_directory_path() / "duskhouse-puzzle-shots.json",
               .soundDevice = false,
               .navCacheFolder = std::filesystem::temp_directory_path() / "duskhouse-shots-navmesh"});
    // Set before the scene loads, so the puzzles are laid out for this level.
    game.settings().setInt("Dificil", 0);
    auto window = GameWindow::open(game, {});
    if (!window || !game.loadScene("escenaDark")) {
        std::fprintf(stderr, "puzzle_shots: no window or no scene\n");
        return 1;
    }
    constexpr float kFrame = 1.0f / 60.0f;
    HouseVisit visit(game, [&](int n) { window->run(n, kFrame, {}); });
    // Runs one more frame and has that frame saved; the other runs pass an empty path and save
    // nothing.
    auto shot = [&](const char* name) { window->run(1, kFrame, folder / name); };
    dusk::Runtime& runtime = game.runtime();
    window->run(300, kFrame, {});  // past the first day's black screen
    visit.startDay();

    auto* computer = runtime.find("/Puzzles/Computer")->getComponent<EasterEgg>();
    // Has to be in place before the name is entered below.
    computer->direccionFotos = server.url("/guests/");
    const glm::vec3 screen = runtime.find("/Puzzles/Computer/Screen")->transform().position();
    visit.standAndLook({-4.5f, 0.0f, 0.95f}, screen);
    computer->SacaTeclado();
    window->run(10, kFrame, {});
    auto* keyboard = runtime.service<dusk::ui::ScreenKeyboard>();
    keyboard->type("Ophelia");
    window->run(10, kFrame, {});
    keyboard->enter();
    // Waits for the picture in real time, at most 300 rounds or at least 1.5 s; if it never
    // arrives, the shot is taken without it.
    for (int i = 0; i < 300 && computer->picture().empty(); ++i) {
        window->run(1, kFrame, {});
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    visit.standAndLook({-4.4f, 0.0f, 0.95f}, screen);
    window->run(120, kFrame, {});
    shot("computer-guest-picture.png");

    // Aims 0.9 above the altar's origin instead of at its base.
    const glm::vec3 altar = runtime.find("/Puzzles/Altar")->transform().position() + glm::vec3(0, 0.9f, 0);
    visit.standAndLook({3.1f, -3.0f, 3.4f}, altar);
    shot("altar.png");
    return 0;
}
