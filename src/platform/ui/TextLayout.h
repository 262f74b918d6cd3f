#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace dusk {
class Font;
}

namespace dusk::ui {

// One line of laid-out text: a byte range of the source and its width.
struct TextLine {
    std::uint32_t begin = 0, end = 0;
    float width = 0.0f;
};

// Breaks `text` into lines at '\n' and, when maxWidth > 0, between words
// so that no line is wider than maxWidth (a single longer word keeps its
// own line). `lines` is cleared and refilled; its storage is reused.
void breakLines(const Font& font, std::string_view text, float sizePx, float maxWidth, std::vector<TextLine>& lines);

} // namespace dusk::ui
