// interaction_shots FOLDER: plays the kitchen scenario in a window and
// saves a picture at each step (the mug under the reticle, in the hand,
// thrown, back on its spot; the key; the cupboard opened).

#include <cstdio>
#include <filesystem>

#include "Game.h"
#include "GameWindow.h"
#include "HouseVisit.h"
#include "platform/scene/Runtime.h"

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "shots";
    std::filesystem::create_directories(folder);
    // The settings file and both caches go to the temporary folder, so the output folder receives
    // only the pictures.
    Game game({.settingsFile = std::filesystem::temp_directory_path() / "duskhouse-shots.json",
               .soundDevice = false,
               .navCacheFolder = std::filesystem::temp_directory_path() / "duskhouse-shots-navmesh"});
    auto window = GameWindow::open(game, {.textureCacheFolder = std::filesystem::temp_directory_path() / "duskhouse-shots-textures"});
    if (!window || !game.loadScene("escenaDark")) {
        std::fprintf(stderr, "interaction_shots: no window or no scene\n");
        return 1;
    }
    constexpr float kFrame = 1.0f / 60.0f;
    // The visit moves the game on through this callback, which runs frames without a picture path,
    // while `shot` runs exactly one frame and passes it the file to write.
    HouseVisit visit(game, [&](int n) { window->run(n, kFrame, {}); });
    auto shot = [&](const char* name) { window->run(1, kFrame, folder / name); };
    dusk::Runtime& runtime = game.runtime();
    visit.startDay();

    // Read before the mug is taken, because the same point is looked at again later to put it
    // back.
    const glm::vec3 table = runtime.find("/Props/Mug")->transform().position();
    visit.standAndLook({2.2f, 0.0f, 5.6f}, table);
    shot("interaction-1-look-at-mug.png");
    visit.press("Interact");
    visit.standAndLook({2.2f, 0.0f, 5.6f}, {2.6f, 1.2f, 8.0f});
    shot("interaction-2-mug-in-hand.png");
    visit.press("Drop");
    // 90 frames of 1/60 s give the thrown mug 1.5 seconds to land before its position is read.
    window->run(90, kFrame, {});
    // Once it has been held and thrown, the mug is found at the root of the scene and no longer
    // under /Props.
    const glm::vec3 landed = runtime.find("/Mug")->transform().position();
    // Subtracting landed.y puts the feet at height 0, and 0.9 steps back along z: a mug at (2.0,
    // 0.1, 7.0) is viewed from (2.0, 0.0, 6.1).
    visit.standAndLook(landed - glm::vec3(0.0f, landed.y, 0.9f), landed);
    shot("interaction-3-mug-thrown.png");
    visit.press("Interact");
    visit.standAndLook({2.2f, 0.0f, 5.6f}, table);
    shot("interaction-4-put-back.png");
    visit.press("Interact");

    visit.standAndLook({2.4f, 0.0f, 8.6f}, runtime.find("/Props/RustyKey")->transform().position());
    shot("interaction-5-look-at-key.png");
    visit.press("Interact");
    visit.press("Put In Inventory");
    const glm::vec3 cupboard = runtime.find("/Props/Cupboard")->transform().position();
    visit.standAndLook({5.3f, 0.0f, 8.4f}, cupboard);
    shot("interaction-6-locked-cupboard.png");
    visit.press("Interact");
    shot("interaction-7-cupboard-opened.png");
    return 0;
}
