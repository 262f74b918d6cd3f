#pragma once

#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandler.h"

#include <array>
#include <functional>

namespace dusk {
class Component;
}

namespace dusk::ui {

enum class PointerPhase { Down, Move, Up };

// The element that handles a pointer: the handler and the component that
// is it (whose life and enabled state decide whether it still listens).
struct PointerTarget {
    Ref<Component> owner;
    PointerHandler* handler = nullptr;
    PointerHandler* live() const;
    bool operator==(const PointerTarget& o) const { return live() == o.live(); }
};

// Turns raw pointer input (the mouse and up to ten fingers, each by id) into
// element events: down, up and click to the element that took the press;
// drags once the pointer has moved `dragThreshold` pixels from its press;
// enter and exit as the element under each pointer changes. Every pointer
// is routed on its own, so one finger can hold the joystick while another
// drags the view.
class PointerRouter {
public:
    static constexpr int kMouse = -1;
    static constexpr int kMaxPointers = 11;

    using HitTest = std::function<PointerTarget(glm::vec2 screenPx)>;
    explicit PointerRouter(HitTest hit) : hit_(std::move(hit)) {}

    float dragThreshold = 10.0f;

    void route(int pointerId, glm::vec2 position, PointerPhase phase);
    // Releases every pressed pointer (focus lost): up and end-drag, no clicks.
    void cancelAll();
    bool isDown(int pointerId) const;
    // The element that took this pointer's press (null when it is up).
    PointerHandler* pressedBy(int pointerId) const;

    // Called with the target of every press, so selection can follow it.
    std::function<void(const PointerTarget&)> onPress;

private:
    struct Pointer {
        bool inUse = false;
        int id = 0;
        bool down = false;
        bool dragging = false;
        glm::vec2 pressPosition{0.0f}, last{0.0f};
        PointerTarget pressed, hovered;
    };
    Pointer* find(int id);
    const Pointer* find(int id) const;
    Pointer* claim(int id);
    void hover(Pointer& p, const PointerTarget& target, const PointerEvent& ev);
    void release(Pointer& p, const PointerEvent& ev, bool allowClick);
    PointerEvent eventFor(const Pointer& p, glm::vec2 position) const;

    HitTest hit_;
    std::array<Pointer, kMaxPointers> pointers_{};
};

} // namespace dusk::ui
