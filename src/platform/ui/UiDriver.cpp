/*
 * Turns object paths into pointer events: a path is resolved to a shown rectangle after a fresh
 * layout, a point inside it is worked out in pixels, and that point is queued on the event system.
 * Ten finger slots remember where a finger went down and where it is now, so moves and the release
 * need only the id. Queued events act when a frame runs, and only drag runs frames itself.
 */
#include "platform/ui/UiDriver.h"

#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"

namespace dusk::ui {

RectTransform* UiDriver::find(std::string_view path) {
    ui_.layout();
    SceneObject* o = runtime_.find(path);
    auto* rect = o != nullptr ? o->getComponent<RectTransform>() : nullptr;
    if (rect == nullptr || !rect->shown()) {
        Log::error("UiDriver: no UI element shown at '" + std::string(path) + "'");
        return nullptr;
    }
    return rect;
}

// An id that no slot holds yet falls to slot id % 10, and press then stamps it there. Id 13
// therefore lands on slot 3 and takes it over from finger 3.
UiDriver::Finger& UiDriver::finger(int id) {
    for (Finger& f : fingers_)
        if (f.id == id) return f;
    return fingers_[static_cast<std::size_t>(id) % 10];
}

std::optional<glm::vec2> UiDriver::centreOf(std::string_view path) {
    RectTransform* rect = find(path);
    if (rect == nullptr) return std::nullopt;
    return rect->screenCentre();
}

bool UiDriver::tap(std::string_view path, int id, glm::vec2 at) {
    if (!press(path, id, at)) return false;
    release(id);
    return true;
}

bool UiDriver::press(std::string_view path, int id, glm::vec2 at) {
    RectTransform* rect = find(path);
    if (rect == nullptr) return false;
    const Rect& r = rect->screenRect();
    Finger& f = finger(id);
    f.id = id;
    // The fraction counts y upwards while the rectangle counts it downwards, hence 1 - at.y. With
    // a rectangle at (100, 200) of 80 by 40, the fraction (0.25, 0.75) gives (120, 210).
    f.press = f.now = {r.x + r.width * at.x, r.y + r.height * (1.0f - at.y)};
    ui_.feedPointer(id, f.now, PointerPhase::Down);
    return true;
}

void UiDriver::moveBy(int id, glm::vec2 offset) {
    Finger& f = finger(id);
    // Offsets count from the press point and do not add up: 10 and then 20 leaves the finger 20
    // away, not 30.
    f.now = f.press + offset;
    ui_.feedPointer(id, f.now, PointerPhase::Move);
}

void UiDriver::release(int id) { ui_.feedPointer(id, finger(id).now, PointerPhase::Up); }

bool UiDriver::drag(std::string_view path, glm::vec2 offset, int id, int steps) {
    if (!press(path, id)) return false;
    // The press gets a frame of its own, so elements see it before the first move. An offset of 40
    // in 4 steps then visits 10, 20, 30 and 40, while the release waits for the caller's next
    // frame.
    runtime_.frame(1.0f / 60.0f);
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        moveBy(id, offset * (static_cast<float>(i) / static_cast<float>(steps)));
        runtime_.frame(1.0f / 60.0f);
    }
    release(id);
    return true;
}

std::string UiDriver::label(std::string_view path) {
    SceneObject* o = runtime_.find(path);
    Text* t = o != nullptr ? o->getComponentInChildren<Text>() : nullptr;
    if (t == nullptr) {
        Log::error("UiDriver: no label at '" + std::string(path) + "'");
        return {};
    }
    return t->text();
}

} // namespace dusk::ui
