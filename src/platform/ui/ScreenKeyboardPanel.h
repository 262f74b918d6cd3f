#pragma once

#include "platform/scene/Ref.h"

#include <string_view>

namespace dusk {
class Runtime;
class SceneObject;
class Transform;
} // namespace dusk

namespace dusk::ui {

class ScreenKeyboard;
class Text;

// The text-entry panel shown while the on-screen keyboard is open: a canvas
// over everything with a dimmed backdrop, the text field, and tappable keys
// (digits and letters, or a number pad), backspace, space, cancel and OK.
// Built from ordinary UI objects under "/ScreenKeyboard", so tests tap its
// keys by path ("Keys/Key_7", "Keys/Done"); removed with the session.
class ScreenKeyboardPanel {
public:
    ScreenKeyboardPanel(Runtime& runtime, ScreenKeyboard& keyboard);
    ~ScreenKeyboardPanel();
    ScreenKeyboardPanel(const ScreenKeyboardPanel&) = delete;
    ScreenKeyboardPanel& operator=(const ScreenKeyboardPanel&) = delete;

    int session() const { return session_; }
    // Shows the current text (stars when secure) with a blinking caret.
    void refresh();

private:
    template <class Press>
    void addKey(Transform& row, std::string_view name, std::string_view label, float x, float width, Press press);
    void buildRows(Transform& keys);

    Runtime& runtime_;
    ScreenKeyboard& keyboard_;
    int session_;
    Ref<SceneObject> root_;
    Ref<Text> field_;
};

} // namespace dusk::ui
