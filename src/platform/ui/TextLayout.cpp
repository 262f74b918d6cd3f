/*
 * Splits text into lines greedily, first into paragraphs and then, if a width is given, into
 * words. Lines are byte offsets into the whole source string, so the caller must keep that string
 * to read them.
 */
#include "platform/ui/TextLayout.h"

#include "platform/render/Font.h"

namespace dusk::ui {

void breakLines(const Font& font, std::string_view text, float sizePx, float maxWidth, std::vector<TextLine>& lines) {
    lines.clear();
    const float space = font.measure(" ", sizePx);
    std::size_t paragraph = 0;
    // The <= lets empty text, or text ending in a newline, yield an empty last line.
    while (paragraph <= text.size()) {
        std::size_t paragraphEnd = text.find('\n', paragraph);
        if (paragraphEnd == std::string_view::npos) paragraphEnd = text.size();
        const std::string_view para = text.substr(paragraph, paragraphEnd - paragraph);
        if (maxWidth <= 0.0f) {
            lines.push_back({static_cast<std::uint32_t>(paragraph), static_cast<std::uint32_t>(paragraphEnd),
                             font.measure(para, sizePx)});
        } else {
            TextLine line{static_cast<std::uint32_t>(paragraph), static_cast<std::uint32_t>(paragraph), 0.0f};
            bool lineEmpty = true;
            std::size_t word = 0;
            while (word <= para.size()) {
                std::size_t wordEnd = para.find(' ', word);
                if (wordEnd == std::string_view::npos) wordEnd = para.size();
                const float w = font.measure(para.substr(word, wordEnd - word), sizePx);
                if (lineEmpty) {
                    // The first word is accepted whatever its width, so an overlong word cannot
                    // stall the loop.
                    line.width = w;
                    lineEmpty = false;
                } else if (line.width + space + w <= maxWidth) {
                    line.width += space + w;
                } else {
                    // With words 20 wide, spaces 5 and a limit of 50, two words fit (45) and the
                    // third (70) starts a new line. The space at the break belongs to neither
                    // line.
                    lines.push_back(line);
                    line = {static_cast<std::uint32_t>(paragraph + word), 0, w};
                }
                line.end = static_cast<std::uint32_t>(paragraph + wordEnd);
                word = wordEnd + 1;
            }
            lines.push_back(line);
        }
        paragraph = paragraphEnd + 1;
    }
}

} // namespace dusk::ui
