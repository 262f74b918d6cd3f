/*
 * Keeps a small state record per pointer and turns down, move and up into handler calls. route()
 * finds or claims the record, builds the event from the old position, updates hover through the
 * hit test, then serves the element that took the press. Targets are resolved through live() at
 * each use, because a handler may disable or destroy elements while it runs.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace dusk::ui {

PointerHandler* PointerTarget::live() const {
    Component* c = owner.get();
    return c != nullptr && c->isActiveAndEnabled() ? handler : nullptr;
}

PointerRouter::Pointer* PointerRouter::find(int id) {
    for (Pointer& p : pointers_)
        if (p.inUse && p.id == id) return &p;
    return nullptr;
}

const PointerRouter::Pointer* PointerRouter::find(int id) const {
    for (const Pointer& p : pointers_)
        if (p.inUse && p.id == id) return &p;
    return nullptr;
}

// Reuses the record a pointer already holds; otherwise a free one is reset first so no press or
// hover state carries over from its former user.
PointerRouter::Pointer* PointerRouter::claim(int id) {
    if (Pointer* p = find(id)) return p;
    for (Pointer& p : pointers_) {
        if (!p.inUse) {
            p = Pointer{};
            p.inUse = true;
            p.id = id;
            return &p;
        }
    }
    return nullptr; // more fingers than we track: ignored
}

bool PointerRouter::isDown(int id) const {
    const Pointer* p = find(id);
    return p != nullptr && p->down;
}

PointerHandler* PointerRouter::pressedBy(int id) const {
    const Pointer* p = find(id);
    return p != nullptr && p->down ? p->pressed.live() : nullptr;
}

PointerEvent PointerRouter::eventFor(const Pointer& p, glm::vec2 position) const {
    PointerEvent ev;
    ev.pointerId = p.id;
    ev.position = position;
    ev.delta = position - p.last;
    ev.pressPosition = p.pressPosition;
    return ev;
}

void PointerRouter::hover(Pointer& p, const PointerTarget& target, const PointerEvent& ev) {
    // Equality compares live handlers, so two targets that no longer listen count as the same and
    // cause no calls.
    if (p.hovered == target) return;
    if (PointerHandler* h = p.hovered.live()) h->onPointerExit(ev);
    p.hovered = target;
    if (PointerHandler* h = p.hovered.live()) h->onPointerEnter(ev);
}

void PointerRouter::route(int id, glm::vec2 position, PointerPhase phase) {
    // A finger gets a record only by pressing, so its stray moves and releases are dropped. The
    // mouse can claim one on a move, since it hovers without a press.
    Pointer* p = phase == PointerPhase::Down || id == kMouse ? claim(id) : find(id);
    if (p == nullptr) return;
    switch (phase) {
    case PointerPhase::Down: {
        if (p->down) release(*p, eventFor(*p, p->last), false); // a lost release
        const PointerTarget target = hit_(position);
        p->down = true;
        p->dragging = false;
        p->pressPosition = position;
        PointerEvent ev = eventFor(*p, position);
        p->last = position;
        hover(*p, target, ev);
        p->pressed = target;
        if (onPress) onPress(target);
        if (PointerHandler* h = target.live()) h->onPointerDown(ev);
        break;
    }
    case PointerPhase::Move: {
        // Built before p->last changes; the other way round, delta would be zero.
        PointerEvent ev = eventFor(*p, position);
        p->last = position;
        hover(*p, hit_(position), ev);
        if (!p->down) break;
        PointerHandler* h = p->pressed.live();
        if (h == nullptr) break;
        // Distance is measured from the press, not the last event: a move of (6, 8) is 10 pixels
        // and starts a drag at the default threshold. Once started, the drag lasts until release,
        // even if the pointer comes back.
        if (!p->dragging && glm::length(position - p->pressPosition) >= dragThreshold) {
            p->dragging = true;
            h->onBeginDrag(ev);
        }
        if (p->dragging) h->onDrag(ev);
        break;
    }
    case PointerPhase::Up: {
        if (!p->down) break;
        PointerEvent ev = eventFor(*p, position);
        p->last = position;
        release(*p, ev, true);
        break;
    }
    }
}

void PointerRouter::release(Pointer& p, const PointerEvent& ev, bool allowClick) {
    // Copies the press and clears the record before any handler runs, so a handler that asks
    // isDown() or calls cancelAll() sees this pointer as already up.
    const PointerTarget pressed = p.pressed;
    const bool dragging = p.dragging;
    p.down = false;
    p.dragging = false;
    p.pressed = {};
    if (PointerHandler* h = pressed.live()) {
        h->onPointerUp(ev);
        // The hit test runs again after onPointerUp, which may have changed the UI. The live()
        // check is needed as well: an empty hit would equal a pressed target that has just been
        // disabled.
        if (allowClick && hit_(ev.position) == pressed && pressed.live() != nullptr) h->onPointerClick(ev);
        if (dragging && pressed.live() != nullptr) h->onEndDrag(ev);
    }
    if (p.id != kMouse) {
        hover(p, {}, ev);
        p.inUse = false;
    }
}

void PointerRouter::cancelAll() {
    for (Pointer& p : pointers_) {
        // Passing the last position gives the handlers a zero delta.
        if (p.inUse && p.down) release(p, eventFor(p, p.last), false);
    }
}

} // namespace dusk::ui
