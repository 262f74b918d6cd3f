/*
 * Plays the script from the runtime's frame callbacks. pollInput() starts the current step with
 * begin() and asks advance() each frame whether it is done, going on to the next step as soon as
 * it is. Journal events are queued from construction on, for until steps to consume, and a
 * screenshot is handed over to render(). finish() records the exit code, which ends the polling,
 * and asks the application to quit.
 */
#include "PlayScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Game.h"
#include "core/CamController.h"
#include "platform/base/Log.h"
#include "platform/base/MathUtil.h"
#include "platform/base/SettingsStore.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiEventSystem.h"

namespace {

using Kind = PlayStep::Kind;
using veldrift::InputManager;

// A look step is done when the view is this close to its angles, or after this long.
constexpr float kLookArrivedDegrees = 0.5f;
constexpr double kLookLongest = 1.0;
// The finger a tap uses, out of the way of a player's own.
constexpr int kTapFinger = 9;
// A time that is due within this is due now (the frame clock sums floats).
constexpr double kDueSlack = 1e-6;

// %g drops trailing zeros: 60.0 gives "60 s" and 2.5 gives "2.5 s".
std::string secondsText(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", s);
    return text;
}

} // namespace

// The listener and the system registration both hold `this`, so the destructor has to undo them,
// and the game must outlive the runner.
PlayScriptRunner::PlayScriptRunner(Game& game, PlayScript script) : game_(game), script_(std::move(script)) {
    listener_ = game_.runtime().journal().listen([this](const dusk::Journal::Event& e) { events_.emplace_back(e); });
    game_.runtime().addSystem(this);
}

PlayScriptRunner::~PlayScriptRunner() {
    // A walk cut short would otherwise leave the move stick pushed.
    if (walker_) walker_->stop();
    game_.runtime().removeSystem(this);
    game_.runtime().journal().stopListening(listener_);
}

double PlayScriptRunner::now() const { return game_.runtime().time().unscaledTime(); }

const PlayStep* PlayScriptRunner::current() const {
    return next_ < script_.steps().size() ? &script_.steps()[next_] : nullptr;
}

// Moves next_ past the steps it handles, so pollInput() does not apply them again. For [set,
// scene, wait, set] it stops at the wait, and the last set is applied when its turn comes.
void PlayScriptRunner::applyOpeningSettings() {
    while (const PlayStep* step = current()) {
        if (step->kind == Kind::Set) applySettings(*step);
        else if (step->kind != Kind::Scene) return;
        ++next_;
    }
}

// If the game quits by itself before the script ends, no code has been recorded and exitCode()
// gives kFinished.
int PlayScriptRunner::playHeadless(float frameTime) {
    dusk::FixedFrameClock clock(frameTime);
    while (!finished() && !game_.application().quitRequested) game_.runtime().frame(clock.nextDelta());
    return exitCode();
}

// Several steps can pass in one frame: a set, or a wait of 0, is done at once and the loop goes
// straight on to the next step.
void PlayScriptRunner::pollInput() {
    while (!finished()) {
        const PlayStep* step = current();
        if (step == nullptr) {
            finish(kFinished);
            return;
        }
        if (!started_) {
            started_ = true;
            dusk::Log::message("play: " + step->label());
            begin(*step);
            if (finished()) return;
        }
        // Also false when the step has just failed, so next_ stays on the failed step and the loop
        // is left.
        if (!advance(*step)) return;
        started_ = false;
        ++next_;
    }
}

void PlayScriptRunner::render() {
    if (!shotPending_) return;
    // Cleared before the attempt, so a failed save costs a warning and the script still goes on.
    // The step is still current here, because advance() holds it while the flag is set.
    shotPending_ = false;
    const PlayStep* step = current();
    if (step != nullptr && !takeShot_(step->file)) dusk::Log::warning("play: " + step->label() + ": no screenshot saved");
}

void PlayScriptRunner::begin(const PlayStep& step) {
    // For a walk_to or an until this is the timeout. Kinds without a time have 0 seconds and do
    // not look at it, except look, which sets its own below.
    deadline_ = now() + step.seconds;
    startFrame_ = game_.runtime().time().frameCount();
    switch (step.kind) {
    case Kind::Hold: holdInput(step, true); break;
    case Kind::Press: game_.runtime().input().pressButton(InputManager::engineButtonOf(step.input)); break;
    case Kind::Look:
        deadline_ = now() + kLookLongest;
        // When the view cannot be turned the angles are not applied, and lookArrived() then lets
        // the step pass at once.
        if (auto* view = veldrift::CamController::Instance(); view != nullptr && view->canLook) {
            view->desiredX = step.angles.x;
            view->desiredY = std::clamp(step.angles.y, -veldrift::CamController::kPitchLimit,
                                        veldrift::CamController::kPitchLimit);
        }
        break;
    case Kind::WalkTo: walker_.emplace(game_.runtime(), step.point); break;
    case Kind::Tap: tap(step, true); break;
    case Kind::Set: applySettings(step); break;
    case Kind::Screenshot:
        if (takeShot_) shotPending_ = true;
        else dusk::Log::warning("play: " + step.label() + ": skipped, there is no window to take it from");
        break;
    case Kind::Quit: finish(kFinished); break;
    case Kind::Wait:
    case Kind::Until:
    case Kind::Scene: break; // the scene was chosen before the load
    }
}

bool PlayScriptRunner::advance(const PlayStep& step) {
    const int frames = game_.runtime().time().frameCount() - startFrame_;
    switch (step.kind) {
    // After ten frames of 0.1 s the clock may read 0.9999999 for a wait of 1; the slack makes it
    // due now and not a frame later.
    case Kind::Wait: return now() + kDueSlack >= deadline_;
    case Kind::Hold:
        if (now() + kDueSlack < deadline_) return false;
        holdInput(step, false);
        return true;
    case Kind::Press:
        // Down for one frame, up the next; the next step starts a frame later.
        if (frames == 1) game_.runtime().input().releaseButton(InputManager::engineButtonOf(step.input));
        return frames >= 2;
    case Kind::Look: return lookArrived() || now() + kDueSlack >= deadline_;
    case Kind::WalkTo:
        // The walker steers before the deadline is looked at, so an arrival on the last frame
        // still counts.
        switch (walker_->step()) {
        case PlayerWalker::Progress::Arrived: walker_.reset(); return true;
        case PlayerWalker::Progress::Unreachable:
            finish(kTimedOut, step.label() + ": " + walker_->why());
            walker_.reset();
            return false;
        case PlayerWalker::Progress::Walking:
            if (now() + kDueSlack < deadline_) return false;
            // The stick is still pushed at this point; dropping the walker without stop() would
            // leave it so.
            walker_->stop();
            finish(kTimedOut, step.label() + ": timed out after " + secondsText(step.seconds) + ", the player's feet at " +
                                  walker_->lastFeet());
            walker_.reset();
            return false;
        }
        return false;
    case Kind::Tap:
        if (frames < 1) return false;
        tap(step, false);
        return true;
    case Kind::Until:
        // Tested before the deadline, so an event already queued wins over a timeout in the same
        // frame.
        if (eventArrived(step)) return true;
        if (now() + kDueSlack >= deadline_)
            finish(kTimedOut,
                   step.label() + ": timed out after " + secondsText(step.seconds) + " waiting for " + step.fields.dump());
        return false;
    case Kind::Screenshot: return !shotPending_;
    case Kind::Set:
    case Kind::Scene:
    case Kind::Quit: return true;
    }
    return true;
}

// Compares with the angles stored in the controller, not those in the step: begin() clamps the
// pitch, and a step that asks for more than the limit could otherwise never arrive.
bool PlayScriptRunner::lookArrived() const {
    const auto* view = veldrift::CamController::Instance();
    if (view == nullptr || !view->canLook || !view->camTransform) return true;
    const glm::quat wanted = dusk::math::fromEuler({view->desiredY, view->desiredX, 0.0f});
    return dusk::math::angleBetween(view->camTransform->rotation(), wanted) <= kLookArrivedDegrees;
}

// Events are read in order: an until takes the first matching event after
// the one the previous until took, so an event that happened while an
// earlier step ran still counts.
bool PlayScriptRunner::eventArrived(const PlayStep& step) {
    // Events that do not match are dropped for good. With a, b, a queued, an until for b removes
    // the first two, and a later until for a takes the last one.
    while (!events_.empty()) {
        const nlohmann::json event = std::move(events_.front());
        events_.pop_front();
        bool matches = true;
        for (const auto& [key, value] : step.fields.items()) {
            // Values must be equal, but fields that only the event has are ignored, so a step
            // giving just the name matches any event of that name.
            if (!event.contains(key) || event.at(key) != value) {
                matches = false;
                break;
            }
        }
        if (matches) return true;
    }
    return false;
}

// For an input with both an axis and a button, a value of 0.4 moves only the axis, while -1 also
// presses the button. An input with only a button ignores the value. Turning it off zeroes the
// axis and releases the button.
void PlayScriptRunner::holdInput(const PlayStep& step, bool on) {
    dusk::EngineInput& input = game_.runtime().input();
    const char* axis = InputManager::engineAxisOf(step.input);
    const char* button = InputManager::engineButtonOf(step.input);
    if (axis != nullptr) input.setAxis(axis, on ? step.value : 0.0f);
    // A move axis has a button too, held while the stick is pushed (as the devices do).
    const bool pushed = on && (axis == nullptr || std::abs(step.value) > 0.5f);
    if (button == nullptr) return;
    if (pushed) input.pressButton(button);
    else input.releaseButton(button);
}

void PlayScriptRunner::applySettings(const PlayStep& step) {
    dusk::SettingsStore& settings = game_.settings();
    for (const auto& [key, value] : step.fields.items()) {
        // Integers are tested first because is_number() is true for them too: 2 is stored as an
        // int, 2.0 as a float.
        if (value.is_number_integer()) settings.setInt(key, value.get<int>());
        else if (value.is_number()) settings.setFloat(key, value.get<float>());
        else settings.setString(key, value.get<std::string>());
    }
}

void PlayScriptRunner::tap(const PlayStep& step, bool down) {
    dusk::ui::UiEventSystem* ui = game_.ui();
    if (ui == nullptr) return;
    ui->layout();
    // Canvas units of the topmost canvas (y up from the bottom-left), as the HUD is laid out.
    glm::vec2 screen{step.canvas.x, ui->screen().size().y - step.canvas.y};
    // Walks back from the end of the list to the first active canvas. With none active, the point
    // set above stands, with y flipped: 100 on a screen 720 high becomes 620.
    for (auto it = ui->canvases().rbegin(); it != ui->canvases().rend(); ++it) {
        if (!(*it)->isActiveAndEnabled()) continue;
        screen = (*it)->canvasToScreen(step.canvas);
        break;
    }
    ui->feedPointer(kTapFinger, screen, down ? dusk::ui::PointerPhase::Down : dusk::ui::PointerPhase::Up);
}

// The first call wins; later ones change neither the code nor the reason. An empty `why` marks a
// normal end and prints nothing.
void PlayScriptRunner::finish(int code, std::string why) {
    if (finished()) return;
    exitCode_ = code;
    failure_ = std::move(why);
    if (!failure_.empty()) std::fprintf(stderr, "duskhouse: play: %s\n", failure_.c_str());
    game_.application().quit();
}
