#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game.h"
#include "PlayScript.h"
#include "PlayScriptRunner.h"
#include "ScenarioOptions.h"

// The game played headless by a script, as `duskhouse --headless --play`
// plays it, with every journal event kept for the test to read.
class PlayedGame {
public:
    explicit PlayedGame(const std::string& name) : game_(scenarioOptions(name)) {
        game_.runtime().journal().listen([this](const dusk::Journal::Event& e) { events.emplace_back(e); });
    }

    static std::filesystem::path script(const std::string& file) { return std::filesystem::path(DUSK_SCRIPT_DIR) / file; }

    // Plays the script on the scene it names (the house when it names none);
    // the exit status the game would give.
    // `loaded` runs once the scene is in, before the first frame.
    int play(const PlayScript& script, const std::function<void()>& loaded = {}) {
        game_.startUi({1280.0f, 720.0f});
        runner_.emplace(game_, script);
        runner_->applyOpeningSettings();
        const std::string scene = script.openingScene();
        if (!game_.loadScene(scene.empty() ? "escenaDark" : scene)) return 1;
        if (loaded) loaded();
        return runner_->playHeadless(1.0f / 60.0f);
    }
    int play(const std::filesystem::path& file) { return play(PlayScript::read(file)); }

    // The events named `event`, in order.
    std::vector<nlohmann::json> named(const std::string& event) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : events)
            if (e.at("event") == event) out.push_back(e);
        return out;
    }
    // The values of one field over the events named `event`, in order.
    std::vector<std::string> values(const std::string& event, const std::string& field) const {
        std::vector<std::string> out;
        for (const auto& e : named(event)) out.push_back(e.at(field).get<std::string>());
        return out;
    }

    Game& game() { return game_; }
    const PlayScriptRunner& runner() const { return *runner_; }

    std::vector<nlohmann::json> events;

private:
    Game game_;
    std::optional<PlayScriptRunner> runner_;
};
