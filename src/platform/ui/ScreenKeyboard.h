#pragma once

#include <string>
#include <string_view>

namespace dusk::ui {

enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };
enum class KeyboardLayout { Default, NumberPad };

struct KeyboardOptions {
    KeyboardLayout layout = KeyboardLayout::Default;
    bool autocorrection = false; // accepted; our panel never corrects
    bool multiline = false;      // Enter types a line break instead of finishing
    bool secure = false;         // the panel shows stars instead of the text
    bool alert = false;          // accepted; drawn the same
};

// The on-screen keyboard: open it with a starting text, read its status
// each frame, take the text when it is no longer visible. A cancelled or
// dismissed keyboard keeps what was typed. Typing comes from the text-entry
// panel's keys, from physical keys (through the UI event system) or from
// tests; all of them go through the calls below, which do nothing while the
// keyboard is not visible.
class ScreenKeyboard {
public:
    void open(std::string_view text, const KeyboardOptions& options = {});

    bool visible() const { return status_ == KeyboardStatus::Visible && opened_; }
    KeyboardStatus status() const { return status_; }
    const std::string& text() const { return text_; }
    const KeyboardOptions& options() const { return options_; }
    // Bumped by every open, so a panel can tell a new session from the last.
    int session() const { return session_; }

    void type(std::string_view utf8);
    void backspace();
    void enter();
    void done() { close(KeyboardStatus::Done); }
    void cancel() { close(KeyboardStatus::Canceled); }
    void loseFocus() { close(KeyboardStatus::LostFocus); }

    static constexpr std::size_t kMaxLength = 256;

private:
    void close(KeyboardStatus status);

    KeyboardStatus status_ = KeyboardStatus::Done;
    KeyboardOptions options_;
    std::string text_;
    bool opened_ = false;
    int session_ = 0;
};

} // namespace dusk::ui
