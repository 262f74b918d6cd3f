/*
 * Keeps a label's string in step with its term and the current language, and draws it line by
 * line. A term is resolved into text_ by translate, on awake, on setTerm and on a language change,
 * so paint just reads text_. Painting breaks the text into the shared p.lines buffer, then places
 * each line by the alignment.
 */
#include "platform/ui/Text.h"

#include "platform/base/Localization.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPaint.h"

namespace dusk::ui {

void Text::describe(TypeBuilder<Text>& t) {
    describeGraphic(t);
    t.field("text", &Text::text_)
        .field("term", &Text::term_)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("wrap", &Text::wrap)
        .field("lineSpacing", &Text::lineSpacing)
        .field("outlineColour", &Text::outlineColour)
        .field("outlineWidth", &Text::outlineWidth);
}

void Text::awake() {
    translate();
    if (Localization* loc = runtime().localization())
        languageListener_ = loc->addLanguageListener([this](const std::string&) { translate(); });
}

// The listener captures this, so it must be removed before the label goes away; an id of 0 means
// none is registered.
void Text::onDestroy() {
    if (Localization* loc = runtime().localization(); loc != nullptr && languageListener_ != 0)
        loc->removeLanguageListener(languageListener_);
    languageListener_ = 0;
}

void Text::setText(std::string_view text) {
    // Without this the next language change would overwrite the new text with the old term's
    // translation.
    term_.clear();
    text_.assign(text);
}

void Text::setTerm(std::string_view term) {
    term_.assign(term);
    translate();
}

void Text::translate() {
    if (term_.empty()) return;
    // With no localization service the term itself is shown.
    if (Localization* loc = runtime().localization())
        text_ = loc->translate(term_);
    else
        text_ = term_;
}

void Text::paint(UiPaint& p, const UiNode& node) const {
    if (p.font == nullptr || text_.empty()) return;
    const glm::vec4 c = paintColour(node.alpha);
    const Rect& r = node.rect->screenRect();
    const float sizePx = fontSize * p.scale * p.textScale * node.rect->worldScale().y;
    if (c.a <= 0.0f || sizePx < 1.0f) return;

    breakLines(*p.font, text_, sizePx, wrap ? r.width : 0.0f, p.lines);
    const float lineHeight = p.font->lineHeight(sizePx) * lineSpacing;
    const float total = lineHeight * static_cast<float>(p.lines.size());
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float y = r.y + (r.height - total) * 0.5f * static_cast<float>(row);
    const std::string_view all(text_);
    glm::vec4 edge = outlineColour;
    // The edge fades together with the label.
    edge.a *= c.a;
    const float w = outlineWidth * p.scale * node.rect->worldScale().y;
    // Eight copies round the label draw the edge under it.
    constexpr glm::vec2 kAround[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (const TextLine& line : p.lines) {
        const float x = r.x + (r.width - line.width) * 0.5f * static_cast<float>(column);
        const std::string_view piece = all.substr(line.begin, line.end - line.begin);
        if (edge.a > 0.0f && w > 0.0f) {
            for (const glm::vec2& d : kAround) p.batch.text(*p.font, glm::vec2{x, y} + d * w, piece, sizePx, edge);
        }
        p.batch.text(*p.font, {x, y}, piece, sizePx, c);
        y += lineHeight;
    }
}

} // namespace dusk::ui
