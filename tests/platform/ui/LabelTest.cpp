/*
 * Covers labels from the text they hold to the glyphs they draw: translated terms, line breaking
 * and alignment. One real font is loaded for the whole suite, and expected widths are measured
 * from it instead of written down, so the cases do not depend on exact glyph sizes. The alignment
 * test paints a label into a batch and reads the position back from the vertices.
 */
#include "UiTestBase.h"

#include "platform/base/Localization.h"
#include "platform/base/SettingsStore.h"
#include "platform/render/Font.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

#include <filesystem>
#include <unistd.h>

namespace dusk::ui::test {
namespace {

// The suite needs this font on the machine; without it SetUp fails each test.
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class LabelTest : public UiTest {
protected:
    // The suite owns the font through a raw pointer from here until TearDownTestSuite deletes it.
    static void SetUpTestSuite() { font_ = Font::load(kFont).release(); }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }
    // A fatal failure in SetUp keeps the test body from running, so the bodies can use font_
    // without a check.
    void SetUp() override { ASSERT_NE(font_, nullptr); }
    static Font* font_;
};
Font* LabelTest::font_ = nullptr;

TEST_F(LabelTest, ALabelByTermFollowsTheLanguage) {
    // The process id gives each running test process its own folder, so parallel runs do not share
    // a settings file.
    const auto tmp = std::filesystem::path(std::getenv("DUSK_TEST_TMP") ? std::getenv("DUSK_TEST_TMP") : "/tmp") /
                     ("ui-text-" + std::to_string(::getpid()));
    std::filesystem::create_directories(tmp);
    SettingsStore settings(tmp / "settings.json");
    Localization loc(std::filesystem::path(DUSK_CONTENT_DIR) / "text", settings);
    ASSERT_TRUE(loc.setLanguage("English"));
    runtime.setLocalization(&loc);

    SceneObject* c = fixture::canvas(runtime, "C", 0);
    SceneObject* o = fixture::element(runtime, &c->transform(), "Day", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* text = o->addComponent<Text>();
    text->setTerm("gameday");
    EXPECT_EQ(text->text(), "Day");
    loc.setLanguage("Spanish");
    // The literal is split because a is a hex digit: written in one piece, it would be read as
    // part of the \xAD escape.
    EXPECT_EQ(text->text(), "D\xC3\xAD" "a");
    text->setText("Plain");
    loc.setLanguage("English");
    EXPECT_EQ(text->text(), "Plain") << "a text set directly is not a term";
    runtime.destroy(o);
    frame();
    loc.setLanguage("Spanish"); // the destroyed label is no longer a listener
    // The localization is a local of this test and dies before the fixture's runtime, so the
    // runtime must let go of it first.
    runtime.setLocalization(nullptr);
}

TEST_F(LabelTest, LinesBreakBetweenWordsAtTheWidth) {
    std::vector<TextLine> lines;
    // The exact width of the text marks the boundary: at w it fits on one line, and at w - 1 it
    // must break.
    const float w = font_->measure("open the door", 20.0f);
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> expected;
    };
    // A width of 0 turns wrapping off. The space at a break belongs to neither line, a newline
    // always breaks, and empty text still gives one empty line.
    const Case cases[] = {
        {"open the door", 0.0f, {"open the door"}},
        {"open the door", w, {"open the door"}},
        {"open the door", w - 1.0f, {"open the", "door"}},
        {"open the door", 1.0f, {"open", "the", "door"}},   // a word longer than the width keeps its line
        {"first\nsecond line", w, {"first", "second line"}},
        {"", w, {""}},
    };
    for (const Case& c : cases) {
        breakLines(*font_, c.text, 20.0f, c.width, lines);
        std::vector<std::string> got;
        const std::string_view all(c.text);
        for (const TextLine& l : lines) {
            // Lines hold offsets into the source text, not copies, so the text must outlive them.
            got.emplace_back(all.substr(l.begin, l.end - l.begin));
            // A line may be wider than the limit only if it has no space left to break at.
            EXPECT_TRUE(c.width <= 0.0f || l.width <= c.width || got.back().find(' ') == std::string::npos);
        }
        EXPECT_EQ(got, c.expected) << c.text << " at " << c.width;
    }
}

TEST_F(LabelTest, AlignmentPlacesTheLinesInTheRectangle) {
    SceneObject* c = fixture::canvas(runtime, "C", 0);
    SceneObject* o = fixture::element(runtime, &c->transform(), "L", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200});
    auto* text = o->addComponent<Text>();
    text->setText("Hi");
    text->fontSize = 40;
    CanvasPainter painter(font_, nullptr);
    Batch2D batch;
    struct Case {
        TextAlign align;
        float left, top; // of the first glyph's box, roughly: where the line starts
    };
    // The element spans x 100..500 and y (down) 420..620 on the 720-high screen.
    const float width = font_->measure("Hi", 40), height = font_->lineHeight(40);
    // Centred text starts half its size before the rectangle's middle, at (300, 520); lower right
    // text starts its full size before the corner at (500, 620).
    const Case cases[] = {
        {TextAlign::UpperLeft, 100, 420},
        {TextAlign::MiddleCenter, 300 - width / 2, 520 - height / 2},
        {TextAlign::LowerRight, 500 - width, 620 - height},
    };
    for (const Case& k : cases) {
        text->alignment = k.align;
        batch.clear();
        painter.paint(ui, batch);
        ASSERT_FALSE(batch.vertices().empty());
        // Starts above any screen position, so the first vertex always replaces it.
        float minX = 1e9f, minY = 1e9f;
        for (const Vertex2D& v : batch.vertices()) {
            minX = std::min(minX, v.position.x);
            minY = std::min(minY, v.position.y);
        }
        // Glyph boxes sit a little inside the pen position and below the line top.
        EXPECT_NEAR(minX, k.left, 6.0f) << static_cast<int>(k.align);
        EXPECT_GE(minY, k.top - 1.0f) << static_cast<int>(k.align);
        // The glyph's top must lie in the upper half of its line, which is enough to tell the
        // three vertical placements apart.
        EXPECT_LT(minY, k.top + height * 0.5f) << static_cast<int>(k.align);
    }
}

} // namespace
} // namespace dusk::ui::test
