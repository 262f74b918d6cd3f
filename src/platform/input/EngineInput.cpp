/*
 * Collects input as it arrives and shows it to the game one frame at a time. Presses and releases
 * change only the pending half of an Edge; beginFrame copies that half into the fields the getters
 * read and clears the pending transitions. It should therefore run once per frame, before the game
 * queries input. Axis values bypass this and are visible as soon as they are set.
 */
#include "platform/input/EngineInput.h"

namespace dusk {

// Repeated presses while held, such as keyboard auto-repeat, do not raise another down.
void EngineInput::Edge::press() {
    if (!pendingHeld) pendingDown = true;
    pendingHeld = true;
}

void EngineInput::Edge::release() {
    if (pendingHeld) pendingUp = true;
    pendingHeld = false;
}

// pendingHeld carries over, but the transitions last one latch. A press and release between two
// latches gives down and up both true with held false, so a quick tap is not lost.
void EngineInput::Edge::latch() {
    held = pendingHeld;
    down = pendingDown;
    up = pendingUp;
    pendingDown = false;
    pendingUp = false;
}

int EngineInput::indexOf(const auto& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// An unknown name is added, so asking for an id before any device feeds that button works. Ids are
// positions in the vector and stay valid because entries are never removed or reordered.
int EngineInput::buttonId(std::string_view name) {
    int id = indexOf(buttons_, name);
    if (id >= 0) return id;
    buttons_.push_back(Button{std::string(name), {}});
    return static_cast<int>(buttons_.size()) - 1;
}

int EngineInput::axisId(std::string_view name) {
    int id = indexOf(axes_, name);
    if (id >= 0) return id;
    axes_.push_back(Axis{std::string(name), 0.0f});
    return static_cast<int>(axes_.size()) - 1;
}

namespace {
template <class List>
bool valid(const List& list, int id) {
    return id >= 0 && static_cast<size_t>(id) < list.size();
}
// None is refused here, and the upper bound keeps the key within keys_.
bool validKey(KeyCode key) { return static_cast<int>(key) > 0 && static_cast<int>(key) < kKeyCodeCount; }
} // namespace

// An id out of range reads as not pressed, so the -1 of a failed lookup is harmless.
bool EngineInput::getButton(int id) const { return valid(buttons_, id) && buttons_[static_cast<size_t>(id)].edge.held; }
bool EngineInput::getButtonDown(int id) const { return valid(buttons_, id) && buttons_[static_cast<size_t>(id)].edge.down; }
bool EngineInput::getButtonUp(int id) const { return valid(buttons_, id) && buttons_[static_cast<size_t>(id)].edge.up; }
float EngineInput::getAxis(int id) const { return valid(axes_, id) ? axes_[static_cast<size_t>(id)].value : 0.0f; }

bool EngineInput::getKey(KeyCode key) const { return validKey(key) && keys_[static_cast<size_t>(key)].held; }
bool EngineInput::getKeyDown(KeyCode key) const { return validKey(key) && keys_[static_cast<size_t>(key)].down; }
bool EngineInput::getKeyUp(KeyCode key) const { return validKey(key) && keys_[static_cast<size_t>(key)].up; }

void EngineInput::pressButton(int id) {
    if (valid(buttons_, id)) buttons_[static_cast<size_t>(id)].edge.press();
}
void EngineInput::releaseButton(int id) {
    if (valid(buttons_, id)) buttons_[static_cast<size_t>(id)].edge.release();
}
void EngineInput::setAxis(int id, float value) {
    if (valid(axes_, id)) axes_[static_cast<size_t>(id)].value = value;
}
void EngineInput::pressKey(KeyCode key) {
    if (validKey(key)) keys_[static_cast<size_t>(key)].press();
}
void EngineInput::releaseKey(KeyCode key) {
    if (validKey(key)) keys_[static_cast<size_t>(key)].release();
}

// Buttons and keys go through release, so held ones report up after the next beginFrame; axes drop
// to zero immediately.
void EngineInput::releaseAll() {
    for (Button& b : buttons_) b.edge.release();
    for (Edge& k : keys_) k.release();
    for (Axis& a : axes_) a.value = 0.0f;
}

void EngineInput::beginFrame() {
    for (Button& b : buttons_) b.edge.latch();
    for (Edge& k : keys_) k.latch();
}

} // namespace dusk
