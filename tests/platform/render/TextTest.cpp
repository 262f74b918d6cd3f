/*
 * Follows text from bytes to draw commands: UTF-8 is decoded to code points, the font turns those
 * into measured and placed glyphs, and the 2D batch gathers the quads into runs. One font is
 * loaded for the whole TextTest suite and shared read-only by its tests. Decoding and the
 * missing-file case need no loaded font and stand outside that fixture. Nothing here draws, so no
 * graphics context is needed.
 */
#include "platform/render/Batch2D.h"
#include "platform/render/Font.h"
#include "platform/render/Utf8.h"

#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dusk {
namespace {

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class TextTest : public ::testing::Test {
protected:
    // release() hands ownership to the static pointer, which TearDownTestSuite deletes.
    static void SetUpTestSuite() { font_ = Font::load(kFont).release(); }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }
    // A missing font fails each test here, before font() can dereference null.
    void SetUp() override { ASSERT_NE(font_, nullptr); }
    static const Font& font() { return *font_; }
    static Font* font_;
};
Font* TextTest::font_ = nullptr;

TEST(Utf8, DecodesAndSurvivesBadBytes) {
    struct Case {
        std::string text;
        std::vector<char32_t> expected;
    };
    // Some literals are split, as in "\xC3" "a", because a hex escape takes in every hex digit
    // after it and would swallow the letter.
    const Case cases[] = {
        {"ab", {U'a', U'b'}},
        {"\xC2\xBF" "a\xC3\xB1o?", {U'\u00BF', U'a', U'\u00F1', U'o', U'?'}},
        {"\xE2\x82\xAC", {U'\u20AC'}},
        {"\xF0\x9F\x94\x91", {U'\U0001F511'}},
        {"\xC3", {U'\uFFFD'}},             // cut short
        {"\xC3" "a", {U'\uFFFD', U'a'}},   // bad continuation
        {"\xFF" "b", {U'\uFFFD', U'b'}},
    };
    for (const Case& c : cases) {
        std::vector<char32_t> got;
        // The loop has no step of its own: nextCodePoint moves `i` forward, and must do so even on
        // a bad byte or this would never end.
        for (std::size_t i = 0; i < c.text.size();) got.push_back(nextCodePoint(c.text, i));
        EXPECT_EQ(got, c.expected) << c.text;
    }
}

TEST_F(TextTest, CoversSpanishTextAndFallsBackForOthers) {
    for (char32_t cp : {U'\u00E1', U'\u00F1', U'\u00BF', U'\u00A1', U'\u00FC', U'\u2026'})
        EXPECT_NE(font().glyph(cp).codePoint, U'?') << static_cast<int>(cp);
    // A character the font lacks yields the glyph for '?', so the code point of the returned glyph
    // tells a hit from a fallback.
    EXPECT_EQ(font().glyph(U'\u4E00').codePoint, U'?');
    EXPECT_GT(font().glyph(U'A').size.x, 0.0f);
    EXPECT_EQ(font().glyph(U' ').size.x, 0.0f);
    EXPECT_GT(font().glyph(U' ').advance, 0.0f);
}

TEST_F(TextTest, MeasureScalesWithSizeAndTakesTheWidestLine) {
    float narrow = font().measure("iii", 20.0f), wide = font().measure("WWW", 20.0f);
    EXPECT_LT(narrow, wide);
    EXPECT_NEAR(font().measure("WWW", 40.0f), wide * 2.0f, 0.01f);
    EXPECT_FLOAT_EQ(font().measure("ab\nWWW\nc", 20.0f), wide);
    // Each line starts at the same left edge, one line height lower.
    std::vector<GlyphQuad> quads;
    font().layout("a\na", 20.0f, {10, 10}, [&](const GlyphQuad& q) { quads.push_back(q); });
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].min.x, quads[1].min.x);
    EXPECT_NEAR(quads[1].min.y - quads[0].min.y, font().lineHeight(20.0f), 1e-3f);
}

TEST(FontLoad, MissingFileIsReported) {
    LogCapture log;
    EXPECT_EQ(Font::load("/nonexistent/font.ttf"), nullptr);
    EXPECT_TRUE(log.contains("/nonexistent/font.ttf"));
}

TEST_F(TextTest, BatchMergesRunsAndSplitsOnTextureAndClip) {
    Batch2D b;
    // A made-up handle is enough, since the test only checks that the batch records it.
    TextureHandle picture{7};
    b.rect({0, 0, 10, 10}, {1, 0, 0, 1});
    b.rect({10, 0, 10, 10}, {0, 1, 0, 1});
    b.image({0, 20, 10, 10}, picture);
    b.pushClip({0, 0, 50, 50});
    // The outer clip spans 0 to 50 and this one 25 to 125, so what remains is 25 to 50, a width of
    // 25.
    b.pushClip({25, 25, 100, 100});
    float w = b.text(font(), {30, 30}, "Hi", 16.0f, {1, 1, 1, 1});
    b.popClip();
    // The outer clip is in force again, so this rectangle cannot join the unclipped run or the
    // text and becomes the fourth command.
    b.rect({0, 0, 5, 5}, {1, 1, 1, 1});
    b.popClip();
    b.popClip(); // one too many is harmless

    const auto& cmds = b.commands();
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_EQ(cmds[0].mode, Batch2DMode::Colour);
    EXPECT_EQ(cmds[0].indexCount, 12u) << "two rectangles in one run";
    EXPECT_EQ(cmds[1].texture, picture);
    EXPECT_EQ(cmds[2].mode, Batch2DMode::Text);
    EXPECT_TRUE(cmds[2].clipped);
    EXPECT_FLOAT_EQ(cmds[2].clip.x, 25.0f);
    EXPECT_FLOAT_EQ(cmds[2].clip.width, 25.0f) << "nested clips intersect";
    EXPECT_EQ(cmds[2].indexCount, 12u) << "two glyphs";
    EXPECT_FLOAT_EQ(w, font().measure("Hi", 16.0f));
    EXPECT_FLOAT_EQ(cmds[3].clip.width, 50.0f);
    // Each quad has four vertices and six indices. The six quads here give 24 and 36, and 24 * 6 =
    // 36 * 4.
    EXPECT_EQ(b.vertices().size() * 6, b.indices().size() * 4);

    const Vertex2D* storage = b.vertices().data();
    b.clear();
    b.rect({0, 0, 1, 1}, {1, 1, 1, 1});
    EXPECT_EQ(b.vertices().data(), storage) << "clear keeps the storage";
}

} // namespace
} // namespace dusk
