// creature_scenario_shots FOLDER: plays the creature's round of the test
// house in a window, the player watching, and saves a picture at each step:
// walking off, the leap to the ceiling, hanging from it, the drop, the
// crawl into the bathroom, coming to the thrown mug, the chase.

#include <cstdio>
#include <filesystem>

#include "CreatureWatch.h"
#include "Game.h"
#include "GameWindow.h"
#include "HouseVisit.h"
#include "ai/State.h"
#include "interaction/InteractionManagerScript.h"

namespace {

constexpr float kFrame = 1.0f / CreatureWatch::kFps;

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "shots";
    std::filesystem::create_directories(folder);
    Game game({.settingsFile = std::filesystem::temp_directory_path() / "duskhouse-creature-shots.json",
               .soundDevice = false,
               .navCacheFolder = std::filesystem::temp_directory_path() / "duskhouse-shots-navmesh"});
    // On the first level the creature never looks for the player, so it
    // can be watched on its round; the chase comes on the second.
    game.settings().setInt("Dificil", 0);
    auto window = GameWindow::open(game, {.textureCacheFolder = std::filesystem::temp_directory_path() / "duskhouse-shots-textures"});
    if (!window || !game.loadScene("escenaDark")) {
        std::fprintf(stderr, "creature_scenario_shots: no window or no scene\n");
        return 1;
    }
    CreatureWatch watch(game, [&](int n) {
        for (int i = 0; i < n; ++i) {
            HouseVisit::lookAt(watch.creature->doll->transform().position());
            window->run(1, kFrame, {});
        }
    });
    HouseVisit visit(game, [&](int n) { window->run(n, kFrame, {}); });
    auto shot = [&](const char* name) {
        window->run(1, kFrame, folder / name);
        const glm::vec3 at = watch.at();
        std::printf("%s: the creature in %s at (%.1f, %.1f, %.1f)\n", name, watch.creature->currentState->name.c_str(),
                    at.x, at.y, at.z);
    };
    watch.begin();
    visit.startDay();
    StateController& creature = *watch.creature;

    // From the living room's far corner the player sees the whole round.
    visit.standAndLook({6.2f, 0.0f, 3.4f}, watch.at());
    creature.SetupAI();
    watch.playUntil([] { return false; }, 1.5f);
    shot("creature-1-walks-off.png");
    // It goes to the hall and comes back to climb.
    visit.standAndLook({3.0f, 0.0f, 3.2f}, {6.0f, 1.4f, 0.2f});
    watch.playUntil([&] { return watch.midJump(); }, 60.0f);
    shot("creature-2-leaps-to-the-ceiling.png");
    watch.playUntil([&] { return watch.onCeiling(); }, 5.0f);
    watch.playUntil([] { return false; }, 1.0f);
    shot("creature-3-on-the-ceiling.png");
    watch.playUntil([&] { return watch.midJump(); }, 20.0f);
    shot("creature-4-drops-to-the-floor.png");
    watch.playUntil([&] { return watch.onFloor(); }, 5.0f);

    // Round the kitchen and the study to the crawl hole into the bathroom.
    visit.standAndLook({-3.2f, 0.0f, 2.6f}, {-5.0f, 0.3f, 5.0f});
    watch.playUntil([&] { return watch.agent->isOnOffMeshLink() && watch.agent->autoTraverseOffMeshLink(); }, 90.0f);
    watch.playUntil([] { return false; }, 0.8f);
    shot("creature-5-crawls-into-the-bathroom.png");

    // In the kitchen the player throws the mug; the creature comes to the noise.
    creature.dificil = 1;
    const glm::vec3 stand{2.2f, 0.0f, 5.6f};
    visit.standAndLook(stand, game.runtime().find("/Props/Mug")->transform().position());
    visit.press("Interact");
    if (veldrift::InteractionManagerScript::Instance()->getHeldObject() == nullptr) std::printf("the mug was not taken\n");
    visit.standAndLook(stand, {2.2f, 0.3f, 8.0f});
    visit.press("Drop");
    if (!watch.playUntil([&] { return creature.currentState == creature.StInvest; }, 3.0f)) {
        std::printf("the creature did not come to the mug\n");
    }
    // Then waits by the far counter, facing the door the creature comes through.
    visit.standAndLook({5.0f, 0.0f, 8.2f}, {1.2f, 1.0f, 6.45f});
    // From the bathroom it crawls back out, slowly, and comes round by the hall.
    watch.playUntil([&] { return creature.currentState == creature.StChase; }, 90.0f);
    shot("creature-6-sees-the-player.png");
    watch.playUntil([] { return false; }, 0.6f);
    shot("creature-7-chase.png");
    return 0;
}
