// duskhouse_soak: random play of the house for a number of minutes of wall
// time, in whatever build it is compiled in (tools/soak.sh uses the
// sanitizer build). Play comes in chunks of random play-script steps (walk,
// strafe, look, every action, taps anywhere on the screen) played by the
// game's own script runner; between chunks the player is put down in a
// random room. Games go through the levels in turn (from level 1 up the
// creature hunts, so days are lost); a game that ends, offers a continue or
// has run for kChunksPerGame chunks is started again by loading the scene.
// Once a minute it prints the live heap; it fails when the heap grows past
// the bound over what it held after the first minutes.
//
// usage: duskhouse_soak MINUTES [SEED] [MAX_GROWTH_MB]
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game.h"
#include "PlayScript.h"
#include "PlayScriptRunner.h"
#include "PlayerView.h"
#include "platform/base/Log.h"
#include "platform/scene/Journal.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/window/Application.h"

// Present when the program runs under a sanitizer's allocator.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

double liveHeapMb() {
    const double bytes = __sanitizer_get_current_allocated_bytes != nullptr
                             ? static_cast<double>(__sanitizer_get_current_allocated_bytes())
                             : static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd);
    return bytes / (1024.0 * 1024.0);
}

const char* const kButtons[] = {"INPUT_INTERACT", "INPUT_CLOSE", "INPUT_PUT_IN_INVENTORY", "INPUT_MENU", "INPUT_DROP",
                                "INPUT_SHOOT",    "INPUT_JUMP",  "INPUT_CROUCH",           "INPUT_RUN"};
const char* const kAxes[] = {"INPUT_VERTICAL", "INPUT_HORIZONTAL", "INPUT_MOUSELOOKX", "INPUT_MOUSELOOKY"};

class Soak {
public:
    explicit Soak(unsigned seed)
        : random_(seed), folder_(std::filesystem::temp_directory_path() / ("dusk-soak-" + std::to_string(getpid()))),
          game_({.settingsFile = folder_ / "settings.json", .soundDevice = false, .navCacheFolder = folder_ / "nav"}) {
        game_.startUi({1280.0f, 720.0f});
        game_.runtime().random().reseed(seed);
        game_.runtime().journal().listen([this](const dusk::Journal::Event& e) {
            const std::string name = e.value("event", "");
            if (name == "player_died") ++deaths_;
            if (name == "day_started") ++days_;
            if (name == "game_over" || name == "continue_offered") ended_ = true;
        });
    }
    ~Soak() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // A new game at the next level.
    bool startGame() {
        static constexpr int kLevels[] = {2, 3, 1, 0};
        const int level = kLevels[games_ % 4];
        PlayScriptRunner opening(game_, PlayScript::parse(json::array({{{"set", {{"Dificil", level}}}}}).dump(), "soak opening"));
        opening.applyOpeningSettings();
        ended_ = false;
        chunks_ = 0;
        ++games_;
        dusk::LogCapture capture;
        if (!game_.loadScene("escenaDark")) {
            for (const dusk::LogLine& line : capture.lines())
                if (line.level == dusk::LogLevel::Error) std::fprintf(stderr, "soak: %s\n", line.text.c_str());
            return false;
        }
        findRooms();
        return true;
    }

    // One chunk of random steps; false when the runner stops early.
    bool playChunk() {
        if ((ended_ || chunks_ == kChunksPerGame) && !startGame()) return false;
        ++chunks_;
        if (!rooms_.empty()) {
            const glm::vec3 room = rooms_[static_cast<std::size_t>(pick(0, static_cast<int>(rooms_.size()) - 1))];
            placePlayerView(game_.runtime(), room, static_cast<float>(pick(0, 359)), 0.0f);
        }
        PlayScriptRunner runner(game_, PlayScript::parse(randomSteps(30).dump(), "soak chunk"));
        game_.application().quitRequested = false;
        const int status = runner.playHeadless(1.0f / 60.0f);
        game_.application().quitRequested = false;
        if (status != PlayScriptRunner::kFinished) std::fprintf(stderr, "soak: %s\n", runner.failure().c_str());
        return status == PlayScriptRunner::kFinished;
    }

    void report(int minute) {
        const dusk::Time& time = game_.runtime().time();
        std::printf("soak: minute %d: live heap %.1f MB, %d frames, %.1f h played, %d days, %d deaths, %d games\n",
                    minute, liveHeapMb(), time.frameCount(), time.unscaledTime() / 3600.0, days_, deaths_, games_);
        std::fflush(stdout);
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    double between(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }

    // Where the player may be put down: the spawn points and the creature's
    // floor waypoints (the ones at floor height or below).
    void findRooms() {
        rooms_.clear();
        for (const char* group : {"/SpawnPoints", "/CreaturePath"}) {
            const dusk::SceneObject* parent = game_.runtime().find(group);
            if (parent == nullptr) continue;
            for (int i = 0; i < parent->transform().childCount(); ++i) {
                const glm::vec3 p = parent->transform().child(i)->position();
                if (p.y < 1.0f) rooms_.push_back(p);
            }
        }
    }

    json randomSteps(int count) {
        json steps = json::array();
        for (int i = 0; i < count; ++i) {
            switch (pick(0, 6)) {
            case 0:
            case 1:
                steps.push_back({{"hold", {kAxes[pick(0, 3)], between(-1.0, 1.0)}}, {"for", between(0.2, 3.0)}});
                break;
            case 2: steps.push_back({{"look", {between(0.0, 360.0), between(-60.0, 60.0)}}}); break;
            case 3: steps.push_back({{"press", kButtons[pick(0, 8)]}}); break;
            case 4: steps.push_back({{"hold", {kButtons[pick(0, 8)], 1.0}}, {"for", between(0.1, 2.0)}}); break;
            case 5: steps.push_back({{"tap", {between(0.0, 1280.0), between(0.0, 720.0)}}}); break;
            default: steps.push_back({{"wait", between(0.0, 3.0)}}); break;
            }
        }
        return steps;
    }

    std::mt19937 random_;
    std::filesystem::path folder_;
    Game game_;
    std::vector<glm::vec3> rooms_;
    static constexpr int kChunksPerGame = 60;
    int chunks_ = 0;
    bool ended_ = true;
    int days_ = 0;
    int deaths_ = 0;
    int games_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: duskhouse_soak MINUTES [SEED] [MAX_GROWTH_MB]\n");
        return 2;
    }
    const double minutes = std::atof(argv[1]);
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1u;
    const double maxGrowthMb = argc > 3 ? std::atof(argv[3]) : 64.0;
    dusk::Log::setEcho(false);

    Soak soak(seed);
    const Clock::time_point start = Clock::now();
    const auto elapsedMinutes = [&] { return std::chrono::duration<double>(Clock::now() - start).count() / 60.0; };
    // The heap after the first minutes, once the caches have filled.
    const double warmUpMinutes = std::min(2.0, minutes / 4.0);
    double baseline = -1.0;
    double peak = 0.0;
    int reported = -1;
    while (elapsedMinutes() < minutes) {
        if (!soak.playChunk()) return 1;
        const double heap = liveHeapMb();
        if (baseline < 0.0 && elapsedMinutes() >= warmUpMinutes) baseline = heap;
        if (baseline >= 0.0) peak = std::max(peak, heap);
        const int minute = static_cast<int>(elapsedMinutes());
        if (minute == reported) continue;
        reported = minute;
        soak.report(minute);
    }
    soak.report(static_cast<int>(elapsedMinutes()));
    std::printf("soak: live heap %.1f MB after warm-up, peak %.1f MB since, bound %.1f MB of growth\n", baseline, peak,
                maxGrowthMb);
    if (baseline >= 0.0 && peak - baseline > maxGrowthMb) {
        std::printf("soak: the live heap grew by %.1f MB\n", peak - baseline);
        return 1;
    }
    return 0;
}
