/*
 * Connects the game to a real window. The constructor registers the window as a runtime system and
 * service, so each runtime frame started by run calls back into pollInput, which passes device
 * events to the mapper and the UI. Requests travel the other way through dusk::Application: game
 * code or a key changes its fields, and applyApplicationState copies the differences to the
 * window. The destructor takes out everything the constructor registered, because the runtime
 * belongs to the game and outlives the window.
 */
#include "GameWindow.h"

#include "Game.h"
#include "core/DraggingZone.h"
#include "platform/base/Log.h"
#include "platform/base/UserFolders.h"
#include "platform/render/ImageFile.h"
#include "platform/scene/SceneLoader.h"
#include "platform/base/SettingsStore.h"
#include "platform/window/Application.h"
#include "platform/window/ControlBindings.h"

#include <chrono>
#include <ctime>

namespace {

// A new file in the player's pictures folder, named for the time; a second
// picture within the same second gets "-2", "-3", ... so none is overwritten.
std::filesystem::path captureName() {
    std::time_t now = std::time(nullptr);
    // The stamp is eight digits, a dash and six digits: 15 characters and the terminator, well
    // within 32.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    return dusk::UserFolders::unusedName(dusk::UserFolders::pictures(), std::string("duskhouse-") + stamp, ".png");
}

} // namespace

std::unique_ptr<GameWindow> GameWindow::open(Game& game, const WindowOptions& options) {
    // The window comes first because the renderer needs its GL context. If the renderer then
    // fails, the window is released on return.
    auto window = dusk::Window::open({.size = options.size, .fullscreen = options.fullscreen, .vsync = options.vsync});
    if (!window) return nullptr;
    // A missing icon, or one without four channels, is passed over; the window opens without it.
    dusk::Image icon;
    if (dusk::loadImageFile((dusk::SceneLoader::contentRoot() / "icon" / "duskhouse.png").string(), icon) && icon.channels == 4)
        window->setIcon(icon.width, icon.height, icon.pixels.data());
    auto renderer = dusk::Renderer::create({.qualityLevel = game.renderWorld().qualityLevel,
                                            .antiAliasingSamples = game.renderWorld().antiAliasing});
    if (!renderer) return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<GameWindow>(new GameWindow(game, std::move(window), std::move(renderer)));
}

GameWindow::GameWindow(Game& game, std::unique_ptr<dusk::Window> window, std::unique_ptr<dusk::Renderer> renderer)
    : game_(game), window_(std::move(window)), renderer_(std::move(renderer)), mapper_(game.runtime().input()) {
    dusk::Runtime& runtime = game_.runtime();
    render_ = std::make_unique<dusk::RenderSystem>(*renderer_, game_.renderWorld(), dusk::SceneLoader::contentRoot());
    render_->setTargetSize(window_->drawableSize());
    mapper_.setScreenSize(glm::vec2(window_->drawableSize()));
    // The UI event system takes pointers over by offering itself as a PointerSink.
    mapper_.setPointerSink([&runtime] { return runtime.service<dusk::ui::PointerSink>(); });
    // Asked for through a callback, because the scene with the drag surface may be loaded later or
    // replaced.
    mapper_.setLookSurface([this] { return lookSurface(); });
    runtime.setService(window_.get());
    runtime.setService(render_.get());
    // Has to come before startUi, which installs the UI's own system behind this one.
    runtime.addSystem(this);
    runtime.addSystem(render_.get());
    startUi();
    applyApplicationState();
    // The callback uses uiPainter_, which startUi creates, so the watch has to start after it.
    optionsWatch_.start(runtime, [this](const AccessOptions& options) { uiPainter_->setTextScale(options.textScale()); });
    watchBindings();
}

void GameWindow::watchBindings() {
    dusk::SettingsStore* settings = game_.runtime().settings();
    if (settings == nullptr) return;
    mapper_.setBindings(dusk::ControlBindings::load(*settings).inputBindings());
    // Only a change of the bindings themselves: taking new ones lets go of every held control.
    bindingsListener_ = settings->addChangeListener([this, settings](std::string_view key) {
        // An empty key names no single setting, so it reloads the bindings too.
        if (key.empty() || key.starts_with("binding.")) {
            mapper_.setBindings(dusk::ControlBindings::load(*settings).inputBindings());
        }
    });
}

void GameWindow::startUi() {
    // Installed after this window's input poll, so that held thumb sticks write their axes last.
    ui_ = &game_.startUi(glm::vec2(window_->drawableSize()));
    pictures_.setTexture(renderer_->createTexture(pictures_.image(), {.srgb = true, .repeat = false, .mipmaps = true}));
    uiPainter_ = std::make_unique<dusk::ui::CanvasPainter>(&renderer_->font(), &pictures_);
    // Painted as an overlay, so the canvases lie over the scene. The callback reads ui_ and
    // uiPainter_ at paint time, so both must live as long as frames are drawn.
    render_->addOverlayPainter([this](dusk::Batch2D& overlay, glm::vec2) { uiPainter_->paint(*ui_, overlay); });
}

bool GameWindow::uiTakes(glm::vec2 screenPx) {
    // Brings the rectangles up to date before the hit test. The target itself is not needed, only
    // whether something blocks the point.
    ui_->layout();
    bool blocked = false;
    ui_->targetAt(screenPx, &blocked);
    return blocked;
}

GameWindow::~GameWindow() {
    dusk::Runtime& runtime = game_.runtime();
    // The listener captures this window, so it must not outlive it. An id of 0 means none was
    // added.
    if (bindingsListener_ != 0 && runtime.settings() != nullptr) runtime.settings()->removeChangeListener(bindingsListener_);
    game_.stopUi();
    runtime.removeSystem(render_.get());
    runtime.removeSystem(this);
    // Clears the services before the members are destroyed, so nobody can fetch a pointer to a
    // dead window or render system.
    runtime.setService<dusk::RenderSystem>(nullptr);
    runtime.setService<dusk::Window>(nullptr);
}

dusk::ui::PointerHandler* GameWindow::lookSurface() {
    // The HUD's drag surface; looked for again (at most once a frame) while there is none.
    const int frame = game_.runtime().time().frameCount();
    if (!lookSurface_ && lookSearchFrame_ != frame) {
        lookSearchFrame_ = frame;
        lookSurface_ = dusk::Ref<DraggingZone>(game_.runtime().findComponent<DraggingZone>());
    }
    return lookSurface_.get();
}

void GameWindow::pollInput() {
    // The buffer is a member, cleared and refilled on each poll. Apart from the click that takes
    // the mouse, every event also reaches the mapper, window keys and resizes included.
    events_.clear();
    window_->pollEvents(events_);
    auto* app = game_.runtime().service<dusk::Application>();
    for (const dusk::InputEvent& e : events_) {
        switch (e.type) {
        case dusk::InputEventType::Quit: closed_ = true; break;
        case dusk::InputEventType::WindowResized:
            render_->setTargetSize(e.size);
            ui_->setScreen(glm::vec2(e.size));
            break;
        case dusk::InputEventType::KeyDown: windowKey(e); break;
        case dusk::InputEventType::KeyUp:
            if (e.key == dusk::Key::LeftAlt || e.key == dusk::Key::RightAlt) altHeld_ = false;
            break;
        case dusk::InputEventType::MouseButtonDown:
            // A click that no UI element takes gives the mouse back to the view.
            if (app != nullptr && !app->cursorLocked && !uiTakes(e.position)) {
                app->cursorLocked = true;
                app->cursorVisible = false;
                applyApplicationState();
                continue; // the click only took the mouse
            }
            break;
        default: break;
        }
        mapper_.handle(e);
    }
    // Written once, after all the events, so the axes reflect the state at the end of the poll.
    mapper_.writeAxes();
    // Picks up what Escape changed just now as well as what the game asked for since the last
    // poll.
    applyApplicationState();
}

void GameWindow::windowKey(const dusk::InputEvent& e) {
    // Without this, holding F11 would flip fullscreen on every key repeat.
    if (e.repeat) return;
    auto* app = game_.runtime().service<dusk::Application>();
    switch (e.key) {
    case dusk::Key::LeftAlt:
    case dusk::Key::RightAlt: altHeld_ = true; break;
    case dusk::Key::F11: window_->toggleFullscreen(); break;
    case dusk::Key::Return:
        if (altHeld_) window_->toggleFullscreen();
        break;
    // Only noted here, since this frame is not drawn yet; run saves the picture once it is.
    case dusk::Key::F12: screenshotAsked_ = true; break;
    case dusk::Key::Escape:
        // Changes the request, not the window; applyApplicationState carries it out at the end of
        // the poll.
        if (app != nullptr) {
            app->cursorLocked = false;
            app->cursorVisible = true;
        }
        break;
    default: break;
    }
}

void GameWindow::applyApplicationState() {
    const auto* app = game_.runtime().service<dusk::Application>();
    if (app == nullptr) return;
    // Window and mapper are told together, so they agree on whether the mouse is locked.
    if (app->cursorLocked != cursorLocked_) {
        cursorLocked_ = app->cursorLocked;
        window_->setCursorLocked(cursorLocked_);
        mapper_.setCursorLocked(cursorLocked_);
    }
    if (app->cursorVisible != cursorVisible_) {
        cursorVisible_ = app->cursorVisible;
        window_->setCursorVisible(cursorVisible_);
    }
    // The remembered rate starts at -1, so a target of 60 is passed on the first time and then
    // left alone until it changes.
    if (app->targetFrameRate != frameRate_) {
        frameRate_ = app->targetFrameRate;
        limiter_.setTargetFps(frameRate_);
    }
    if (app->screenSleepAllowed != sleepAllowed_) {
        sleepAllowed_ = app->screenSleepAllowed;
        window_->setScreenSleepAllowed(sleepAllowed_);
    }
    // Nothing sets closed_ back to false, so a quit request holds even if the flag is cleared
    // later.
    if (app->quitRequested) closed_ = true;
}

bool GameWindow::saveScreenshot(const std::filesystem::path& file) {
    dusk::Image frame;
    if (!render_->captureFrame(frame)) {
        dusk::Log::error("duskhouse: could not read the frame back for '" + file.string() + "'");
        return false;
    }
    // A folder that cannot be made is not reported here; writing the PNG then fails and returns
    // false.
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    if (!dusk::writePng(file.string(), frame)) return false;
    dusk::Log::message("duskhouse: screenshot " + file.string());
    return true;
}

int GameWindow::run(int frames, float fixedFrameTime, const std::filesystem::path& screenshot) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    bool ok = true;
    // With frames at 3, i runs over 0, 1 and 2, and the screenshot is taken at i = 2. At 0 or
    // below there is no limit. A close seen during a frame still lets that frame finish.
    for (int i = 0; (frames <= 0 || i < frames) && !closed_; ++i) {
        auto now = Clock::now();
        float dt = fixedFrameTime > 0.0f ? fixedFrameTime : std::chrono::duration<float>(now - last).count();
        last = now;
        game_.runtime().frame(dt);
        // Both kinds of screenshot are taken after the frame is drawn and before the swap, since
        // the back buffer's content is not kept dependably after it.
        if (screenshotAsked_) {
            screenshotAsked_ = false;
            saveScreenshot(captureName());
        }
        if (!screenshot.empty() && i + 1 == frames) ok = saveScreenshot(screenshot);
        window_->swapBuffers();
        limiter_.waitForNextFrame();
    }
    // Only the screenshot asked for by the caller affects the exit code; a failed F12 picture does
    // not.
    return ok ? 0 : 1;
}
