/*
 * Collects pointer events and navigation commands in queues as they arrive and works them off once
 * per frame in uiEvents, against rectangles laid out at the start of that pass. Pointer events go
 * through the router, which asks targetAt what lies under a point; commands and keys act on the
 * one selected element. Canvases, selectables and sticks are held as plain pointers, so a
 * component must be removed from its list before it is destroyed. While the on-screen keyboard is
 * visible it takes the keys, and navigation commands are dropped.
 */
#include "platform/ui/UiEventSystem.h"

#include "platform/input/KeyCode.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenKeyboardPanel.h"
#include "platform/ui/TouchJoystick.h"

#include <algorithm>

namespace dusk::ui {

UiEventSystem::UiEventSystem(Runtime& runtime)
    : runtime_(runtime), router_([this](glm::vec2 p) { return targetAt(p); }) {
    pointerQueue_.reserve(64);
    commandQueue_.reserve(16);
    router_.onPress = [this](const PointerTarget& target) {
        // Pressing anything that is not a control drops the selection;
        // a control selects itself in its own press handler.
        if (dynamic_cast<Selectable*>(target.owner.get()) == nullptr) setSelected(nullptr);
    };
}

UiEventSystem::~UiEventSystem() { uninstall(); }

void UiEventSystem::install() {
    if (installed_) return;
    runtime_.addSystem(this);
    runtime_.setService(this);
    runtime_.setService(&keyboard_);
    // The type is spelled out so that the service is filed under the interface, apart from the
    // entry for the concrete class made above.
    runtime_.setService<PointerSink>(this);
    installed_ = true;
    // Elements already live (a scene loaded before the UI came up) join now.
    for (Scene* scene : {&runtime_.persistentScene(), &runtime_.activeScene()}) {
        for (const auto& object : scene->objects()) {
            for (const auto& c : object->components()) {
                // Inactive components are passed over here. The add methods ignore duplicates, so
                // an element that has already joined is not listed twice.
                if (!c->isActiveAndEnabled()) continue;
                if (auto* canvas = dynamic_cast<Canvas*>(c.get())) addCanvas(canvas);
                if (auto* selectable = dynamic_cast<Selectable*>(c.get())) addSelectable(selectable);
                if (auto* stick = dynamic_cast<TouchJoystick*>(c.get())) addStick(stick);
            }
        }
    }
}

void UiEventSystem::uninstall() {
    if (!installed_) return;
    runtime_.removeSystem(this);
    // Each service is cleared only if it is still this object's own, so one that another system
    // has put in its place since stays registered.
    if (runtime_.service<UiEventSystem>() == this) runtime_.setService<UiEventSystem>(nullptr);
    if (runtime_.service<ScreenKeyboard>() == &keyboard_) runtime_.setService<ScreenKeyboard>(nullptr);
    if (runtime_.service<PointerSink>() == this) runtime_.setService<PointerSink>(nullptr);
    installed_ = false;
}

void UiEventSystem::setScreen(glm::vec2 sizePx, SafeInsets insets) { screen_.set(sizePx, insets); }

void UiEventSystem::feedPointer(int pointerId, glm::vec2 screenPx, PointerPhase phase) {
    pointerQueue_.push_back({pointerId, screenPx, phase});
}

// Tells the caller at once whether the UI takes the press, which is why it lays out now and does
// not wait for the UI pass. A press on something that blocks but has no handler is still taken and
// queued, so it does not reach what lies behind the UI.
bool UiEventSystem::pointerDown(const PointerEvent& e) {
    layout();
    bool blocked = false;
    targetAt(e.position, &blocked);
    if (blocked) feedPointer(e.pointerId, e.position, PointerPhase::Down);
    return blocked;
}

void UiEventSystem::pointerMove(const PointerEvent& e) { feedPointer(e.pointerId, e.position, PointerPhase::Move); }

void UiEventSystem::pointerUp(const PointerEvent& e) { feedPointer(e.pointerId, e.position, PointerPhase::Up); }

void UiEventSystem::feedText(std::string_view utf8) { keyboard_.type(utf8); }

void UiEventSystem::navigate(MoveDirection direction) { commandQueue_.push_back({Command::Move, direction}); }

void UiEventSystem::submit() { commandQueue_.push_back({Command::Submit, MoveDirection::Up}); }

// Events still queued are dropped before the router cancels its presses; otherwise an old Down
// could start a new press in the next pass, after the cancel.
void UiEventSystem::focusLost() {
    pointerQueue_.clear();
    router_.cancelAll();
    keyboard_.loseFocus();
}

void UiEventSystem::addCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
    sortCanvases();
}

void UiEventSystem::removeCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

void UiEventSystem::addSelectable(Selectable* s) {
    if (std::find(selectables_.begin(), selectables_.end(), s) == selectables_.end()) selectables_.push_back(s);
}

// The selection is cleared through setSelected, so a selected element still gets its onDeselect
// and must be alive during this call.
void UiEventSystem::removeSelectable(Selectable* s) {
    std::erase(selectables_, s);
    if (selected_.get() == s) setSelected(nullptr);
}

void UiEventSystem::addStick(TouchJoystick* stick) {
    if (std::find(sticks_.begin(), sticks_.end(), stick) == sticks_.end()) sticks_.push_back(stick);
}

void UiEventSystem::removeStick(TouchJoystick* stick) { std::erase(sticks_, stick); }

void UiEventSystem::pollInput() {
    for (TouchJoystick* stick : sticks_) stick->writeIfHeld();
}

void UiEventSystem::sortCanvases() {
    // Insertion sort: stable, in place, and the list is short and nearly sorted.
    for (std::size_t i = 1; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i];
        std::size_t j = i;
        // The strict comparison keeps canvases of equal order in the sequence they joined. With
        // orders 0, 5, 2 the 5 moves one place right and the 2 takes its slot, giving 0, 2, 5.
        for (; j > 0 && canvases_[j - 1]->sortingOrder > c->sortingOrder; --j) canvases_[j] = canvases_[j - 1];
        canvases_[j] = c;
    }
}

void UiEventSystem::layout() {
    // Sorted again on each layout because sortingOrder can change after a canvas has joined.
    sortCanvases();
    for (Canvas* c : canvases_) c->layout(screen_);
}

// Searches from the front: the last canvas first, and in each the last drawn node first, so the
// first hit is the topmost one. It uses the rectangles of the latest layout and does not lay out
// itself.
PointerTarget UiEventSystem::targetAt(glm::vec2 p, bool* blocked) const {
    if (blocked != nullptr) *blocked = false;
    for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend(); ++canvas) {
        const std::vector<UiNode>& nodes = (*canvas)->nodes();
        for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; --i) {
            const UiNode& n = nodes[static_cast<std::size_t>(i)];
            if (!n.blocksPointers) continue;
            Graphic* g = n.rect->graphic();
            // With a graphic, the graphic alone decides whether the node can be hit. Without one,
            // an active pointer handler makes it hittable, so an invisible touch area still works.
            Component* owner = n.rect->pointerHandlerOwner();
            const bool target = g != nullptr ? g->raycastTarget && g->isActiveAndEnabled()
                                             : owner != nullptr && owner->isActiveAndEnabled();
            if (!target || !n.rect->screenRect().contains(p)) continue;
            if (blocked != nullptr) *blocked = true;
            // The press goes to the nearest element at or above the hit one that handles pointers.
            for (int j = i; j >= 0; j = nodes[static_cast<std::size_t>(j)].parent) {
                RectTransform* r = nodes[static_cast<std::size_t>(j)].rect;
                Component* c = r->pointerHandlerOwner();
                if (c != nullptr && c->isActiveAndEnabled()) return PointerTarget{Ref<Component>(c), r->pointerHandler()};
            }
            // A hit without a handler ends the search with an empty target, so a plain image hides
            // the controls behind it, on lower canvases too.
            return {};
        }
    }
    return {};
}

void UiEventSystem::setSelected(Selectable* s) {
    Selectable* old = selected_.get();
    if (old == s) return;
    // The new selection is stored before the callbacks run, so they already see it, and a callback
    // that selects the same element again returns at the check above.
    selected_ = Ref<Selectable>(s);
    if (old != nullptr) {
        old->onDeselect();
        old->refreshTint();
    }
    if (s != nullptr) {
        s->onSelect();
        s->refreshTint();
    }
}

// Takes the front canvas first but its nodes from the start, so the choice is the earliest drawn
// control that is interactable and can be navigated to.
Selectable* UiEventSystem::firstSelectable() const {
    for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend(); ++canvas) {
        for (const UiNode& n : (*canvas)->nodes()) {
            Selectable* s = n.rect->selectable();
            if (s != nullptr && s->isInteractable() && s->navigation != NavigationMode::None) return s;
        }
    }
    return nullptr;
}

void UiEventSystem::readKeys() {
    EngineInput& in = runtime_.input();
    if (keyboard_.visible()) {
        if (in.getKeyDown(KeyCode::Backspace)) keyboard_.backspace();
        if (in.getKeyDown(KeyCode::Return)) keyboard_.enter();
        if (in.getKeyDown(KeyCode::Escape)) keyboard_.cancel();
        // Returning here keeps one press of Return from both confirming the text and submitting
        // the selected control.
        return;
    }
    const std::pair<KeyCode, MoveDirection> arrows[] = {{KeyCode::Left, MoveDirection::Left},
                                                        {KeyCode::Up, MoveDirection::Up},
                                                        {KeyCode::Right, MoveDirection::Right},
                                                        {KeyCode::Down, MoveDirection::Down}};
    for (const auto& [key, dir] : arrows)
        if (in.getKeyDown(key)) runCommand({Command::Move, dir});
    if (in.getKeyDown(KeyCode::Return)) runCommand({Command::Submit, MoveDirection::Up});
}

void UiEventSystem::runCommand(const QueuedCommand& c) {
    if (keyboard_.visible()) return;
    Selectable* s = selected_.get();
    // A selected but inactive element counts as no selection: a move then picks the first
    // selectable without stepping further, and a submit does nothing.
    if (s != nullptr && !s->isActiveAndEnabled()) s = nullptr;
    if (c.command == Command::Move) {
        if (s == nullptr) {
            setSelected(firstSelectable());
        } else {
            s->onMove(c.direction);
        }
    } else if (s != nullptr && s->isInteractable()) {
        s->onSubmit();
    }
}

void UiEventSystem::syncKeyboardPanel() {
    if (keyboard_.visible()) {
        if (!panel_ || panel_->session() != keyboard_.session()) {
            // The old panel is destroyed before the new one is built; a bare assignment would
            // construct the new one while the old still existed.
            panel_.reset();
            panel_ = std::make_unique<ScreenKeyboardPanel>(runtime_, keyboard_);
        }
        panel_->refresh();
    } else if (panel_) {
        panel_.reset();
    }
}

void UiEventSystem::uiEvents() {
    syncKeyboardPanel();
    layout();
    // Index loop: a handler may feed more events (they run in this pass).
    for (std::size_t i = 0; i < pointerQueue_.size(); ++i) {
        // Copied, because a handler that feeds another event can make the vector reallocate and
        // leave a reference dangling.
        const QueuedPointer q = pointerQueue_[i];
        router_.route(q.id, q.position, q.phase);
    }
    pointerQueue_.clear();
    // Keys come after the pointers, so they act on a selection made by a press in this same pass;
    // queued commands follow the keys.
    readKeys();
    for (std::size_t i = 0; i < commandQueue_.size(); ++i) runCommand(commandQueue_[i]);
    commandQueue_.clear();
    // The second sync shows or removes the panel in this pass when a handler above opened or
    // closed the keyboard.
    syncKeyboardPanel();
    for (Selectable* s : selectables_) s->refreshTint();
}

} // namespace dusk::ui
