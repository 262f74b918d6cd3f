/*
 * Tracks pointer and selection state for a control, turns it into a tint and finds the neighbour a
 * directional move goes to. The pointer handlers record state without touching the colour, which
 * changes when refreshTint runs. The current selection is held by the UiEventSystem, so select and
 * isSelected go through that service. A control is on its list from onEnable to onDisable, and
 * findSelectable searches that list.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"

#include <glm/glm.hpp>

namespace dusk::ui {

// Run by awake and again by start, so a graphic added in between is still found; one already set
// is kept.
void Selectable::findTargetGraphic() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(getComponent<Graphic>());
}

UiEventSystem* Selectable::eventSystem() const { return runtime().service<UiEventSystem>(); }

void Selectable::onEnable() {
    if (UiEventSystem* ui = eventSystem()) ui->addSelectable(this);
}

void Selectable::onDisable() {
    // Cleared so that a hover or press in progress does not carry over to the next enable.
    pointerInside_ = 0;
    pointerDown_ = false;
    if (UiEventSystem* ui = eventSystem()) ui->removeSelectable(this);
    refreshTint();
}

bool Selectable::isInteractable() const { return interactable && groupsAllow_ && isActiveAndEnabled(); }

bool Selectable::isSelected() const {
    UiEventSystem* ui = eventSystem();
    return ui != nullptr && ui->selected() == this;
}

void Selectable::select() {
    if (UiEventSystem* ui = eventSystem()) ui->setSelected(this);
}

void Selectable::refreshTint() {
    Graphic* g = targetGraphic.get();
    if (g == nullptr || transition != SelectableTransition::ColourTint) return;
    // The first match wins, so disabled beats pressed, then hover, then selection. A press dragged
    // off the control stops showing as pressed although pointerDown_ stays set.
    if (!isInteractable())
        g->tint = disabledColour;
    else if (pointerDown_ && pointerInside_ > 0)
        g->tint = pressedColour;
    else if (pointerInside_ > 0)
        g->tint = highlightedColour;
    else if (isSelected())
        g->tint = selectedColour;
    else
        g->tint = normalColour;
}

void Selectable::onPointerEnter(const PointerEvent&) { ++pointerInside_; }

void Selectable::onPointerExit(const PointerEvent&) {
    // Keeps the count from going negative if an exit arrives after onDisable zeroed it.
    if (pointerInside_ > 0) --pointerInside_;
}

void Selectable::onPointerDown(const PointerEvent&) {
    if (!isInteractable()) return;
    pointerDown_ = true;
    if (navigation != NavigationMode::None) select();
}

void Selectable::onPointerUp(const PointerEvent&) { pointerDown_ = false; }

void Selectable::onMove(MoveDirection direction) {
    if (Selectable* next = findSelectable(direction)) next->select();
}

namespace {

glm::vec2 directionVector(MoveDirection d) {
    switch (d) {
    case MoveDirection::Left: return {-1.0f, 0.0f};
    case MoveDirection::Up: return {0.0f, 1.0f};
    case MoveDirection::Right: return {1.0f, 0.0f};
    case MoveDirection::Down: return {0.0f, -1.0f};
    }
    return {0.0f, 0.0f};
}

// A rectangle's centre in screen pixels turned y up, so "up" is +y.
glm::vec2 centreOf(const RectTransform& r) {
    glm::vec2 c = r.screenCentre();
    return {c.x, -c.y};
}

} // namespace

Selectable* Selectable::findSelectable(MoveDirection direction) const {
    const bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
    switch (navigation) {
    case NavigationMode::None: return nullptr;
    case NavigationMode::Horizontal:
        if (!horizontal) return nullptr;
        break;
    case NavigationMode::Vertical:
        if (horizontal) return nullptr;
        break;
    case NavigationMode::Explicit: {
        // Listed in MoveDirection order because the direction's value is the index; the two must
        // change together.
        const Ref<Selectable>* pick[] = {&selectOnLeft, &selectOnUp, &selectOnRight, &selectOnDown};
        Selectable* s = pick[static_cast<int>(direction)]->get();
        return s != nullptr && s->isInteractable() ? s : nullptr;
    }
    case NavigationMode::Automatic: break;
    }
    const auto* own = getComponent<RectTransform>();
    UiEventSystem* ui = eventSystem();
    if (own == nullptr || ui == nullptr) return nullptr;
    const glm::vec2 dir = directionVector(direction);
    const Rect& r = own->screenRect();
    // Measures from the middle of the edge facing the move: for a control 200 wide, a move right
    // starts 100 to the right of its centre.
    const glm::vec2 from = centreOf(*own) + dir * glm::vec2(r.width, r.height) * 0.5f;
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* other : ui->selectables()) {
        if (other == this || !other->isInteractable() || other->navigation == NavigationMode::None) continue;
        const auto* rect = other->getComponent<RectTransform>();
        if (rect == nullptr || !rect->shown()) continue;
        const glm::vec2 delta = centreOf(*rect) - from;
        const float along = glm::dot(dir, delta);
        // Drops candidates behind or level with that edge, and keeps a zero delta out of the
        // division below.
        if (along <= 0.0f) continue;
        // Favours near and straight ahead: a centre 100 ahead scores 100/10000 = 0.01, while one
        // 60 ahead and 60 aside scores 60/7200 = 0.0083 and loses, though it is closer.
        const float score = along / glm::dot(delta, delta);
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

} // namespace dusk::ui
