#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "PlayScript.h"
#include "PlayerWalker.h"
#include "platform/scene/RuntimeSystem.h"

class Game;

// Plays a script of timed steps into the game as a device would: it joins
// the frame's input poll, holds and presses the input manager's engine
// buttons and axes, turns the view, walks the player, taps the UI, sets
// stored settings and waits for journal events. When the script ends (or
// a step fails) it asks the application to quit and keeps the exit status.
// Steps time themselves in unscaled seconds, so a paused game still plays.
class PlayScriptRunner final : public dusk::RuntimeSystem {
public:
    static constexpr int kFinished = 0;
    static constexpr int kTimedOut = 3;

    PlayScriptRunner(Game& game, PlayScript script);
    ~PlayScriptRunner() override;
    PlayScriptRunner(const PlayScriptRunner&) = delete;
    PlayScriptRunner& operator=(const PlayScriptRunner&) = delete;

    // The settings the script sets before its first step that takes time,
    // applied now: call before the scene loads, so the load sees them.
    void applyOpeningSettings();
    // How a screenshot step saves the frame just drawn (windowed runs);
    // without one, screenshot steps are skipped with a warning.
    void setScreenshotTaker(std::function<bool(const std::filesystem::path&)> take) { takeShot_ = std::move(take); }

    // Runs headless frames of `frameTime` as fast as the machine goes, until
    // the script ends or the game quits; the exit status.
    int playHeadless(float frameTime);

    void pollInput() override;
    void render() override;

    bool finished() const { return exitCode_.has_value(); }
    int exitCode() const { return exitCode_.value_or(kFinished); }
    // Why the script stopped early ("step 4 (until): timed out ..."); empty when it ran to its end.
    const std::string& failure() const { return failure_; }

private:
    const PlayStep* current() const;
    void begin(const PlayStep& step);
    bool advance(const PlayStep& step);
    bool lookArrived() const;
    bool eventArrived(const PlayStep& step);
    void holdInput(const PlayStep& step, bool on);
    void applySettings(const PlayStep& step);
    void tap(const PlayStep& step, bool down);
    void finish(int code, std::string why = {});
    double now() const;

    Game& game_;
    PlayScript script_;
    std::size_t next_ = 0;
    bool started_ = false;
    double deadline_ = 0.0;
    int startFrame_ = 0;
    std::optional<PlayerWalker> walker_;
    std::deque<nlohmann::json> events_;  // journal events no until has taken yet
    int listener_ = 0;
    std::function<bool(const std::filesystem::path&)> takeShot_;
    bool shotPending_ = false;
    std::optional<int> exitCode_;
    std::string failure_;
};
