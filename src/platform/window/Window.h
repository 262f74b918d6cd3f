#pragma once

#include "platform/window/InputEvent.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct _SDL_GameController;

namespace dusk {

struct WindowConfig {
    std::string title = "Duskhouse";
    glm::ivec2 size{1280, 720}; // window size in screen points
    bool fullscreen = false;    // desktop-resolution fullscreen
    bool resizable = true;
    bool hidden = false;        // for tests and benchmarks that draw off screen
    bool vsync = true;
};

// The game window with its OpenGL 3.3 core context, made current on open.
// It owns SDL's video and game-controller subsystems while alive, keeps the
// screen awake, and opens and closes pads as they are plugged in and out.
class Window {
public:
    // Null (with a logged error) when there is no display or no GL 3.3 context.
    static std::unique_ptr<Window> open(const WindowConfig& config);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Appends this frame's events to `out` (the caller clears it; reusing the
    // vector keeps polling allocation-free).
    void pollEvents(std::vector<InputEvent>& out);
    void swapBuffers();
    // The window's icon from RGBA pixels, rows top to bottom.
    void setIcon(int width, int height, const std::uint8_t* rgba);

    glm::ivec2 windowSize() const;
    glm::ivec2 drawableSize() const; // pixels; larger than windowSize on high-DPI screens

    void setFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    void toggleFullscreen() { setFullscreen(!fullscreen_); }

    // False when the driver refuses the swap interval.
    bool setVsync(bool on);

    // Locked: the cursor is hidden and held, and motion arrives as deltas.
    void setCursorLocked(bool locked);
    bool cursorLocked() const { return cursorLocked_; }
    void setCursorVisible(bool visible);

    void setScreenSleepAllowed(bool allowed);

    // Text entry (and the on-screen keyboard where there is one).
    void startTextInput();
    void stopTextInput();

    int gamepadCount() const { return static_cast<int>(gamepads_.size()); }

private:
    Window() = default;
    void openGamepad(InputEvent& added);
    void closeGamepad(std::int32_t instanceId);
    glm::vec2 pixelScale() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool cursorLocked_ = false;
    std::vector<_SDL_GameController*> gamepads_;
};

} // namespace dusk
