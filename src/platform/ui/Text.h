#pragma once

#include "platform/ui/Graphic.h"

#include <glm/vec4.hpp>

#include <array>
#include <string>
#include <string_view>

namespace dusk::ui {

enum class TextAlign {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// A text label in the UI font. With a term it shows that term's text in the
// current language, and looks it up again whenever the language changes;
// setting the text directly drops the term. An outline colour draws the
// label over a dark edge. fontSize is in canvas units and
// follows the element's scale. Wrapping breaks lines between words at the
// element's width. Labels do not take taps unless raycastTarget is set.
class Text : public Graphic {
    DUSK_COMPONENT_OF(Text, Graphic)
public:
    static void describe(TypeBuilder<Text>& t);

    Text() { raycastTarget = false; }

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    const std::string& term() const { return term_; }
    void setTerm(std::string_view term);

    float fontSize = 28.0f;
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // A dark edge round each glyph keeps a label readable over a lit
    // background; off while its alpha is 0. The width is in canvas units.
    glm::vec4 outlineColour{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 2.0f;

    void awake() override;
    void onDestroy() override;
    void paint(UiPaint& paint, const UiNode& node) const override;

private:
    void translate();

    std::string text_;
    std::string term_;
    int languageListener_ = 0;
};

} // namespace dusk::ui

namespace dusk {
template <>
struct EnumTraits<ui::TextAlign> {
    static constexpr std::array<std::string_view, 9> names{"UpperLeft",   "UpperCenter",  "UpperRight",
                                                           "MiddleLeft",  "MiddleCenter", "MiddleRight",
                                                           "LowerLeft",   "LowerCenter",  "LowerRight"};
};
} // namespace dusk
