// film_shots FOLDER: plays the house's films in a window and saves pictures:
// three frames of the intro, one of each ending, and a day in the darkness
// mode of the highest level.

#include <cstdio>
#include <filesystem>
#include <functional>

#include "Game.h"
#include "GameWindow.h"
#include "HouseVisit.h"
#include "game/GameGestor.h"
#include "game/GestorCasa.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One game in a window at a difficulty level.
struct Take {
    Take(int difficulty, const char* name)
        : game({.settingsFile = std::filesystem::temp_directory_path() / (std::string("film-shots-") + name + ".json"),
                .soundDevice = false,
                .navCacheFolder = std::filesystem::temp_directory_path() / "duskhouse-shots-navmesh"}) {
        game.settings().setInt("Dificil", difficulty);
        window = GameWindow::open(game, {});
        ok = window && game.loadScene("escenaDark");
    }
    void run(float seconds) { window->run(static_cast<int>(seconds / kFrame), kFrame, {}); }
    void shot(const std::filesystem::path& file) {
        window->run(1, kFrame, file);
        std::printf("%s\n", file.string().c_str());
    }
    // Skips the intro and plays until the first day has begun.
    void intoTheDay() {
        GestorCasa::Instance()->OnFinishIntro();
        run(GameGestor::Instance()->timeFade + 1.0f);
    }

    Game game;
    std::unique_ptr<GameWindow> window;
    bool ok = false;
};

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "shots";
    std::filesystem::create_directories(folder);
    {
        Take take(1, "intro");
        if (!take.ok) return 1;
        take.run(1.2f);
        take.shot(folder / "intro-1-hall.png");
        take.run(8.0f);
        take.shot(folder / "intro-2-living-door.png");
        take.run(6.0f);
        take.shot(folder / "intro-3-creature.png");
    }
    // Each ending from a day in play, as the game reaches it.
    const struct {
        int difficulty;
        const char* file;
        float at;
        std::function<void()> start;
    } endings[] = {
        {1, "ending-gameover.png", 3.0f, [] { GameGestor::Instance()->NoQuiereVideo(); }},
        {2, "ending-gameover-hard.png", 4.0f, [] { GameGestor::Instance()->NoQuiereVideo(); }},
        {3, "ending-hard.png", 13.5f, [] { GameGestor::Instance()->NoQuiereVideo(); }},
        {1, "ending-bad.png", 3.0f, [] { GameGestor::Instance()->finalMalo = true, GameGestor::Instance()->FinJuego(); }},
        {1, "ending-good.png", 7.0f, [] { GameGestor::Instance()->FinJuego(); }},
    };
    for (const auto& e : endings) {
        Take take(e.difficulty, e.file);
        if (!take.ok) return 1;
        take.intoTheDay();
        e.start();
        take.run(e.at);
        take.shot(folder / e.file);
    }
    Take dark(3, "darkness");
    if (!dark.ok) return 1;
    dark.intoTheDay();
    HouseVisit::lookAt(dark.game.runtime().find("/House/Lantern")->transform().position());
    dark.run(0.1f);
    dark.shot(folder / "darkness-mode.png");
    return 0;
}
