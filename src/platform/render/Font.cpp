/*
 * Rasterises a fixed set of characters from a font file into a single distance-field atlas and
 * looks them up by code point. load() packs the glyphs left to right in shelves, sorts the table
 * and only then resolves the fallback, because find() needs sorted entries. The FreeType objects
 * live only as long as load() runs, and measure() reuses the header's layout with an emitter that
 * does nothing.
 */
#include "platform/render/Font.h"

#include "platform/base/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <cstring>

namespace dusk {

namespace {

constexpr int kAtlasSize = 1024;

struct FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face must go before its library. The null checks let each early return in load() release
    // just what was opened.
    ~FreeType() {
        if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }
};

std::vector<char32_t> coveredCodePoints() {
    std::vector<char32_t> cps;
    for (char32_t c = 0x20; c < 0x7F; ++c) cps.push_back(c);
    for (char32_t c = 0xA0; c <= 0xFF; ++c) cps.push_back(c);
    for (char32_t c : {U'\u2013', U'\u2014', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2026',
                       U'\u20AC', U'\u0152', U'\u0153', U'\u2190', U'\u2191', U'\u2192', U'\u2193'})
        cps.push_back(c);
    return cps;
}

} // namespace

std::unique_ptr<Font> Font::load(const std::string& path, int basePixelSize) {
    FreeType ft;
    if (FT_Init_FreeType(&ft.library) != 0) {
        Log::error("Font '" + path + "': FreeType does not start");
        return nullptr;
    }
    if (FT_New_Face(ft.library, path.c_str(), 0, &ft.face) != 0) {
        Log::error("Font '" + path + "': cannot open or read the font file");
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->baseSize_ = static_cast<float>(basePixelSize);
    // Integer division: a base size of 40 gives a spread of 6, and sizes below 18 give 2.
    int spread = std::max(2, basePixelSize / 6);
    font->spread_ = static_cast<float>(spread);
    // Sets the spread on FreeType's bitmap-to-distance-field module, so it has to precede the
    // first SDF render.
    FT_Property_Set(ft.library, "bsdf", "spread", &spread);
    FT_Set_Pixel_Sizes(ft.face, 0, static_cast<FT_UInt>(basePixelSize));
    // FreeType metrics count 64 units to the pixel, so an ascender of 2368 becomes 37.
    font->ascent_ = static_cast<float>(ft.face->size->metrics.ascender) / 64.0f;
    font->lineHeight_ = static_cast<float>(ft.face->size->metrics.height) / 64.0f;

    font->atlas_ = Image(kAtlasSize, kAtlasSize, 1);
    // The pen starts one texel in and leaves a one-texel gap after each glyph, so filtering does
    // not pick up a neighbour. shelf holds the tallest glyph of the current row.
    int penX = 1, penY = 1, shelf = 0;
    for (char32_t cp : coveredCodePoints()) {
        FT_UInt index = FT_Get_Char_Index(ft.face, cp);
        // A character the face lacks gets no entry, so glyph() falls back to '?' for it.
        if (index == 0 || FT_Load_Glyph(ft.face, index, FT_LOAD_DEFAULT) != 0) continue;
        FT_GlyphSlot slot = ft.face->glyph;
        Glyph g;
        g.codePoint = cp;
        g.advance = static_cast<float>(slot->advance.x) / 64.0f;
        // Render coverage first, then the distance field from that bitmap:
        // the bitmap-based generator is the robust one for real outlines.
        bool visible = slot->outline.n_points > 0 && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 &&
                       FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) == 0;
        // A glyph without an outline, such as a space, keeps size zero but is still stored, so
        // layout moves the pen without emitting a quad.
        if (visible) {
            const FT_Bitmap& bm = slot->bitmap;
            int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
            // With penX at 970, a glyph 60 wide needs 1031 texels and starts a new shelf.
            if (penX + w + 1 > kAtlasSize) {
                penX = 1;
                penY += shelf + 1;
                shelf = 0;
            }
            if (penY + h + 1 > kAtlasSize) {
                Log::warning("Font '" + path + "': atlas full, some characters will draw as '?'");
                break;
            }
            // Copied row by row because the bitmap's pitch can differ from its width.
            for (int row = 0; row < h; ++row)
                std::memcpy(font->atlas_.at(penX, penY + row), bm.buffer + row * bm.pitch, static_cast<std::size_t>(w));
            g.uvMin = glm::vec2(penX, penY) / static_cast<float>(kAtlasSize);
            g.uvMax = glm::vec2(penX + w, penY + h) / static_cast<float>(kAtlasSize);
            // bitmap_top counts upwards from the baseline, so it is negated for y down.
            g.offset = {static_cast<float>(slot->bitmap_left), -static_cast<float>(slot->bitmap_top)};
            g.size = {static_cast<float>(w), static_cast<float>(h)};
            penX += w + 1;
            shelf = std::max(shelf, h);
        }
        font->glyphs_.push_back(g);
    }
    // The covered list is not in ascending order (U+0152 follows U+20AC), and the binary search in
    // find() depends on it.
    std::sort(font->glyphs_.begin(), font->glyphs_.end(),
              [](const Glyph& a, const Glyph& b) { return a.codePoint < b.codePoint; });
    // This points into glyphs_, so the vector must not grow or be reordered from here on.
    font->fallback_ = font->find(U'?');
    if (font->fallback_ == nullptr) {
        Log::error("Font '" + path + "': the font has no '?' glyph");
        return nullptr;
    }
    return font;
}

const Glyph* Font::find(char32_t codePoint) const {
    auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), codePoint,
                               [](const Glyph& g, char32_t cp) { return g.codePoint < cp; });
    // lower_bound stops at the first entry not below the code point, which may be a different
    // character.
    return it != glyphs_.end() && it->codePoint == codePoint ? &*it : nullptr;
}

const Glyph& Font::glyph(char32_t codePoint) const {
    const Glyph* g = find(codePoint);
    return g != nullptr ? *g : *fallback_;
}

float Font::measure(std::string_view utf8, float sizePx) const {
    return layout(utf8, sizePx, {0.0f, 0.0f}, [](const GlyphQuad&) {});
}

} // namespace dusk
