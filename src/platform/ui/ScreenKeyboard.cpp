/*
 * Holds the text, options and status of one keyboard session; edits count only between open() and
 * the first close.
 */
#include "platform/ui/ScreenKeyboard.h"

namespace dusk::ui {

void ScreenKeyboard::open(std::string_view text, const KeyboardOptions& options) {
    text_.assign(text.substr(0, kMaxLength));
    options_ = options;
    status_ = KeyboardStatus::Visible;
    opened_ = true;
    ++session_;
}

void ScreenKeyboard::type(std::string_view utf8) {
    if (!visible()) return;
    for (char c : utf8) {
        if (c == '\n' && !options_.multiline) continue;
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and be
        // dropped as control characters.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n') continue;
        if (options_.layout == KeyboardLayout::NumberPad && (c < '0' || c > '9')) continue;
        if (text_.size() >= kMaxLength) break;
        text_.push_back(c);
    }
}

void ScreenKeyboard::backspace() {
    if (!visible() || text_.empty()) return;
    // Drop the whole last character, not just its last UTF-8 byte.
    std::size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
    text_.erase(end);
}

void ScreenKeyboard::enter() {
    if (!visible()) return;
    if (options_.multiline)
        type("\n");
    else
        done();
}

void ScreenKeyboard::close(KeyboardStatus status) {
    // The first outcome stands: losing focus after Done leaves the status at Done.
    if (!visible()) return;
    status_ = status;
}

} // namespace dusk::ui
