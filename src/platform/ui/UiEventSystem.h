#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/RuntimeSystem.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/PointerSink.h"
#include "platform/ui/ScreenKeyboard.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiScreen.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace dusk {
class Runtime;
}

namespace dusk::ui {

class Canvas;
class RectTransform;
class ScreenKeyboardPanel;
class TouchJoystick;

// The UI's engine service. The window code (or a test) feeds it the screen
// size and safe area, raw pointer events (directly, or as the device
// layer's PointerSink), typed text and pad navigation at any time; in the
// frame's UI pass it lays the canvases out, routes the pointer events to
// the elements under them, moves the selection with the arrow keys or the
// pad, submits with Enter, and runs the on-screen keyboard's text-entry
// panel. In the input poll it writes the axes of every thumb stick that is
// held, over what the device layer wrote: install it after the device
// input system, so that its poll runs later.
class UiEventSystem : public RuntimeSystem, public PointerSink {
public:
    explicit UiEventSystem(Runtime& runtime);
    ~UiEventSystem() override;
    UiEventSystem(const UiEventSystem&) = delete;
    UiEventSystem& operator=(const UiEventSystem&) = delete;

    // Adds the system to the runtime's frame and makes it, its keyboard and
    // its pointer sink the runtime's services; uninstall undoes both.
    void install();
    void uninstall();

    // Feeding side.
    void setScreen(glm::vec2 sizePx, SafeInsets insets = {});
    void feedPointer(int pointerId, glm::vec2 screenPx, PointerPhase phase);
    void feedText(std::string_view utf8);
    void navigate(MoveDirection direction);
    void submit();
    void focusLost();

    // The device layer's seam: a press is taken (and queued) only when an
    // element under it blocks pointers; moves and releases are queued.
    bool pointerDown(const PointerEvent& e) override;
    void pointerMove(const PointerEvent& e) override;
    void pointerUp(const PointerEvent& e) override;

    const UiScreen& screen() const { return screen_; }
    ScreenKeyboard& keyboard() { return keyboard_; }
    const PointerRouter& pointers() const { return router_; }

    // Lays every live canvas out (the UI pass and the painter call it).
    void layout();
    // Live canvases, lowest sorting order first (the drawing order).
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    // The element under a screen point that would take a press; `blocked`
    // tells whether anything there blocks pointers at all.
    PointerTarget targetAt(glm::vec2 screenPx, bool* blocked = nullptr) const;

    Selectable* selected() const { return selected_.get(); }
    void setSelected(Selectable* selectable);
    const std::vector<Selectable*>& selectables() const { return selectables_; }

    void pollInput() override;
    void uiEvents() override;

    // Registration by the components themselves.
    void addCanvas(Canvas* canvas);
    void removeCanvas(Canvas* canvas);
    void addSelectable(Selectable* selectable);
    void removeSelectable(Selectable* selectable);
    void addStick(TouchJoystick* stick);
    void removeStick(TouchJoystick* stick);

private:
    struct QueuedPointer {
        int id;
        glm::vec2 position;
        PointerPhase phase;
    };
    enum class Command { Move, Submit };
    struct QueuedCommand {
        Command command;
        MoveDirection direction;
    };

    void sortCanvases();
    void readKeys();
    void runCommand(const QueuedCommand& c);
    Selectable* firstSelectable() const;
    void syncKeyboardPanel();

    Runtime& runtime_;
    UiScreen screen_;
    ScreenKeyboard keyboard_;
    std::unique_ptr<ScreenKeyboardPanel> panel_;
    PointerRouter router_;
    std::vector<Canvas*> canvases_;
    std::vector<Selectable*> selectables_;
    std::vector<TouchJoystick*> sticks_;
    Ref<Selectable> selected_;
    std::vector<QueuedPointer> pointerQueue_;
    std::vector<QueuedCommand> commandQueue_;
    bool installed_ = false;
};

} // namespace dusk::ui
