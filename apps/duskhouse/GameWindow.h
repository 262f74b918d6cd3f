#pragma once

#include "core/OptionsWatch.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RuntimeSystem.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/PictureAtlas.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/window/DeviceInputMapper.h"
#include "platform/window/FrameLimiter.h"
#include "platform/window/Window.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class DraggingZone;
class Game;

struct WindowOptions {
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    bool vsync = true;
};

// The game in a window: the SDL window and its GL renderer, device input
// fed to the engine each frame, the render system drawing the scene with
// the UI's canvases over it, and
// the application's requests (cursor, frame rate, screen sleep, quit)
// applied to the window.
//
// Keys of the window itself: F11 or Alt+Enter toggles fullscreen, F12
// saves a screenshot into the player's pictures folder (its "Duskhouse" folder), Escape frees the mouse (a click
// takes it back).
class GameWindow : public dusk::RuntimeSystem {
public:
    // Null (logged) when there is no display or no OpenGL 3.3.
    static std::unique_ptr<GameWindow> open(Game& game, const WindowOptions& options);
    ~GameWindow() override;

    // Runs frames until the window closes or the game quits, or `frames`
    // frames when above 0, with the real frame time (or a fixed one when
    // above 0). Writes `screenshot` (PNG) after the last frame when set.
    // Returns the process exit code.
    int run(int frames, float fixedFrameTime, const std::filesystem::path& screenshot);

    void pollInput() override;
    // Saves the frame just drawn as PNG; false (logged) when it cannot.
    bool saveScreenshot(const std::filesystem::path& file);

    dusk::RenderSystem& renderSystem() { return *render_; }

private:
    void watchBindings();
    GameWindow(Game& game, std::unique_ptr<dusk::Window> window, std::unique_ptr<dusk::Renderer> renderer);
    void windowKey(const dusk::InputEvent& e);
    void applyApplicationState();
    dusk::ui::PointerHandler* lookSurface();
    void startUi();
    bool uiTakes(glm::vec2 screenPx);

    Game& game_;
    std::unique_ptr<dusk::Window> window_;
    std::unique_ptr<dusk::Renderer> renderer_;
    std::unique_ptr<dusk::RenderSystem> render_;
    dusk::DeviceInputMapper mapper_;
    dusk::ui::UiEventSystem* ui_ = nullptr;  // the game's, started by this window
    dusk::ui::PictureAtlas pictures_;
    std::unique_ptr<dusk::ui::CanvasPainter> uiPainter_;
    OptionsWatch optionsWatch_;
    int bindingsListener_ = 0; // the player's text size (and what else the window shows)
    dusk::FrameLimiter limiter_;
    std::vector<dusk::InputEvent> events_;
    dusk::Ref<DraggingZone> lookSurface_;
    int lookSearchFrame_ = -1;
    bool closed_ = false;
    bool screenshotAsked_ = false;
    bool altHeld_ = false;
    // What was last applied to the window, so changes are applied once.
    bool cursorLocked_ = false;
    bool cursorVisible_ = true;
    int frameRate_ = -1;
    bool sleepAllowed_ = true;
};
