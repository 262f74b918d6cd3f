/*
 * Opens an SDL window with its OpenGL context and turns SDL's event queue into the program's own
 * events. pollEvents runs each SDL event through translateSdlEvent, then fills in what needs the
 * live window: pixel scaling, the drawable size and opened pads. Pad handles sit in gamepads_,
 * kept free of duplicates by instance id. The destructor also tidies up after an open that failed
 * halfway.
 */
#include "platform/window/Window.h"

#include "platform/base/Log.h"
#include "platform/window/SdlEventTranslation.h"

#include <SDL.h>

#include <algorithm>

namespace dusk {

namespace {
// Shared by open and the destructor, because SDL counts subsystem starts and each needs a matching
// quit.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;
}

std::unique_ptr<Window> Window::open(const WindowConfig& config) {
    // Runs before a Window exists: if it fails there is nothing to undo, while each later early
    // return destroys `w`, whose destructor quits the subsystems.
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log::error(std::string("Window: cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Anti-aliasing happens in the renderer's own buffers, so it can change at run time.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  config.size.x, config.size.y, flags);
    if (w->window_ == nullptr) {
        Log::error(std::string("Window: cannot create the window: ") + SDL_GetError());
        return nullptr;
    }
    w->fullscreen_ = config.fullscreen;
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_ == nullptr) {
        Log::error(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // The swap interval applies to the current context, so this must follow SDL_GL_MakeCurrent.
    w->setVsync(config.vsync);
    w->setScreenSleepAllowed(false);
    // SDL may start with text input already on; turning it off keeps TextInput events away until
    // startTextInput asks for them.
    SDL_StopTextInput();
    return w;
}

// Goes in reverse order of creation: the context before its window, and the subsystems last, since
// closing pads still needs them. The null checks cover a Window that open abandoned.
Window::~Window() {
    for (SDL_GameController* pad : gamepads_) SDL_GameControllerClose(pad);
    if (cursorLocked_) SDL_SetRelativeMouseMode(SDL_FALSE);
    if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

// A 1280x720 window drawn at 2560x1440 gives a scale of 2, so a mouse at (100, 50) becomes (200,
// 100). A window without area gives 1 instead of dividing by zero.
glm::vec2 Window::pixelScale() const {
    glm::ivec2 points = windowSize();
    glm::ivec2 pixels = drawableSize();
    if (points.x <= 0 || points.y <= 0) return glm::vec2(1.0f);
    return glm::vec2(pixels) / glm::vec2(points);
}

void Window::pollEvents(std::vector<InputEvent>& out) {
    glm::vec2 scale = pixelScale();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        std::optional<InputEvent> translated = translateSdlEvent(event);
        if (!translated) continue;
        InputEvent& e = *translated;
        switch (e.type) {
        case InputEventType::MouseButtonDown:
        case InputEventType::MouseButtonUp:
        case InputEventType::MouseMotion:
            // Wheel and touch events go unscaled through the default case: the wheel counts steps,
            // and touches are shares of the window.
            e.position *= scale;
            e.delta *= scale;
            break;
        case InputEventType::WindowResized:
            e.size = drawableSize();
            break;
        case InputEventType::GamepadAdded:
            // Replaces the device index with the instance id, or with -1 if the pad did not open
            // or is already held; the `continue` then drops the event.
            openGamepad(e);
            if (e.device < 0) continue;
            break;
        case InputEventType::GamepadRemoved:
            closeGamepad(e.device);
            break;
        default: break;
        }
        out.push_back(e);
    }
}

void Window::openGamepad(InputEvent& added) {
    SDL_GameController* pad = SDL_GameControllerOpen(added.device);
    if (pad == nullptr) {
        Log::warning(std::string("Window: cannot open game controller: ") + SDL_GetError());
        added.device = -1;
        return;
    }
    added.device = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL also reports pads already present at start; do not open one twice.
    auto same = [&](SDL_GameController* p) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == added.device;
    };
    if (std::find_if(gamepads_.begin(), gamepads_.end(), same) != gamepads_.end()) {
        // SDL counts opens, so this only gives back the extra reference; the handle already in
        // gamepads_ stays open.
        SDL_GameControllerClose(pad);
        added.device = -1;
        return;
    }
    gamepads_.push_back(pad);
}

void Window::closeGamepad(std::int32_t instanceId) {
    // Finds nothing for a pad that is not open, yet pollEvents still passes the removal on.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(instanceId);
    if (pad == nullptr) return;
    // Taken off the list before closing, as the handle may not be used afterwards and the
    // destructor closes whatever is still listed.
    gamepads_.erase(std::remove(gamepads_.begin(), gamepads_.end(), pad), gamepads_.end());
    SDL_GameControllerClose(pad);
}

void Window::setIcon(int width, int height, const std::uint8_t* rgba) {
    // The surface borrows `rgba` rather than copying it, and expects rows of exactly width * 4
    // bytes without padding. SDL_SetWindowIcon makes its own copy, so the surface can be freed at
    // once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void Window::swapBuffers() { SDL_GL_SwapWindow(window_); }

glm::ivec2 Window::windowSize() const {
    glm::ivec2 s;
    SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 s;
    SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

void Window::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warning(std::string("Window: fullscreen switch refused: ") + SDL_GetError());
        return;
    }
    // Changed only after SDL agrees, so toggleFullscreen starts from the mode really in force.
    fullscreen_ = on;
}

bool Window::setVsync(bool on) {
    if (!on) return SDL_GL_SetSwapInterval(0) == 0;
    // Adaptive sync first (a late frame tears instead of waiting a whole period).
    return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

void Window::setCursorLocked(bool locked) {
    if (SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) != 0) {
        Log::warning(std::string("Window: cursor lock refused: ") + SDL_GetError());
        return;
    }
    // Stays as it was on refusal; the destructor relies on it to know whether relative mode must
    // be switched off.
    cursorLocked_ = locked;
}

void Window::setCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void Window::setScreenSleepAllowed(bool allowed) {
    if (allowed) SDL_EnableScreenSaver();
    else SDL_DisableScreenSaver();
}

// Between these two calls typed characters arrive as TextInput events, in addition to the key
// events.
void Window::startTextInput() { SDL_StartTextInput(); }
void Window::stopTextInput() { SDL_StopTextInput(); }

} // namespace dusk
