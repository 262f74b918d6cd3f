#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace dusk {
class Runtime;
}

namespace dusk::ui {

class RectTransform;
class UiEventSystem;

// Drives the UI the way a player's fingers would, by object path, for tests
// and automation (headless or not). Pointer actions are fed to the event
// system and take effect in the next frame's UI pass; positions come from
// the latest layout (laid out again first). A path that names no shown UI
// element makes the action return false and log an error naming the path.
class UiDriver {
public:
    UiDriver(Runtime& runtime, UiEventSystem& ui) : runtime_(runtime), ui_(ui) {}

    // The centre of the element in screen pixels.
    std::optional<glm::vec2> centreOf(std::string_view path);

    // Press and release in one UI pass: a click (at a fraction of the element, y up).
    bool tap(std::string_view path, int finger = 0, glm::vec2 at = {0.5f, 0.5f});
    // Finger down on the element (optionally at a fraction of it, y up),
    // then moves and the release by screen offset from the press point.
    bool press(std::string_view path, int finger = 0, glm::vec2 at = {0.5f, 0.5f});
    void moveBy(int finger, glm::vec2 offsetPx);
    void release(int finger);
    // press, moveBy in `steps` equal parts (one frame each), release.
    bool drag(std::string_view path, glm::vec2 offsetPx, int finger = 0, int steps = 4);

    // The text of the Text on the element, or of the first one below it.
    std::string label(std::string_view path);

private:
    RectTransform* find(std::string_view path);

    Runtime& runtime_;
    UiEventSystem& ui_;
    struct Finger {
        int id = 0;
        glm::vec2 press{0.0f}, now{0.0f};
    };
    Finger fingers_[10];
    Finger& finger(int id);
};

} // namespace dusk::ui
