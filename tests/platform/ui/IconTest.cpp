/*
 * Checks painted icons by reading the alpha channel of single pixels. The first tests paint
 * pictures at 64 x 64 and look at coverage, edges and direction; the last compares a pixel of the
 * atlas with the same picture painted directly. Alpha above 128 counts as covered, and values
 * between 0 and 255 as smoothed edges.
 */
#include "platform/ui/IconPainter.h"
#include "platform/ui/PictureAtlas.h"

#include <gtest/gtest.h>

namespace dusk::ui {
namespace {

int alphaAt(const dusk::Image& img, float u, float v) {
    // Takes 0..1 coordinates with v running down. Scaling by size - 1 keeps 1.0 on the last pixel;
    // the cast truncates, so 0.3 at width 64 reads column 18.
    return img.at(static_cast<int>(u * (img.width - 1)), static_cast<int>(v * (img.height - 1)))[3];
}

TEST(IconTest, EveryPictureIsAShapeInsideItsSquare) {
    // Starts at 1, so the entry with value 0 is not painted or checked.
    for (int i = 1; i < kPictureCount; ++i) {
        const auto p = static_cast<Picture>(i);
        const dusk::Image img = paintIcon(p, 64);
        int covered = 0, partial = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const int a = img.at(x, y)[3];
                covered += a > 128;
                partial += a > 0 && a < 255;
            }
        }
        const std::string name(EnumTraits<Picture>::names[static_cast<std::size_t>(i)]);
        EXPECT_GT(covered, 20) << name;
        EXPECT_LT(covered, 64 * 64) << name;
        EXPECT_GT(partial, 0) << name << " has anti-aliased edges";
        EXPECT_EQ(alphaAt(img, 0, 0), 0) << name << " leaves the corner clear";
    }
}

TEST(IconTest, ShapesPointWhereTheirNamesSay) {
    const dusk::Image up = paintIcon(Picture::ArrowUp, 64), left = paintIcon(Picture::ArrowLeft, 64);
    const dusk::Image right = paintIcon(Picture::ArrowRight, 64);
    // Near the tip the arrow is narrow, near the base wide.
    EXPECT_GT(alphaAt(up, 0.5f, 0.2f), 128);
    EXPECT_EQ(alphaAt(up, 0.3f, 0.2f), 0);
    EXPECT_GT(alphaAt(up, 0.3f, 0.7f), 128);
    // Column x mirrors to 63 - x, so the two arrows must match pixel for pixel, smoothed edges
    // included.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) EXPECT_EQ(left.at(x, y)[3], right.at(63 - x, y)[3]) << x << "," << y;
    EXPECT_EQ(alphaAt(paintIcon(Picture::Ring, 64), 0.5f, 0.5f), 0) << "a ring is open in the middle";
    EXPECT_GT(alphaAt(paintIcon(Picture::Reticle, 64), 0.5f, 0.5f), 128);
}

TEST(IconTest, TheAtlasHoldsEachPictureInItsOwnCell) {
    PictureAtlas atlas;
    const PictureRegion& hand = atlas.region(Picture::Hand);
    const PictureRegion& bag = atlas.region(Picture::Bag);
    EXPECT_NE(hand.uv.x, bag.uv.x);
    const dusk::Image& img = atlas.image();
    const dusk::Image direct = paintIcon(Picture::Bag, PictureAtlas::kCell);
    // Adding 0.5 before the cast rounds to the nearest pixel; a product a hair below a whole
    // number would otherwise land one pixel off.
    const int x0 = static_cast<int>(bag.uv.x * img.width + 0.5f), y0 = static_cast<int>(bag.uv.y * img.height + 0.5f);
    // Both images paint the picture at kCell size, so the same offset inside the cell must give
    // the same alpha.
    EXPECT_EQ(img.at(x0 + 64, y0 + 90)[3], direct.at(64, 90)[3]);
    EXPECT_EQ(atlas.region(Picture::Hand).uvBorder.x, 0.0f);
    EXPECT_GT(atlas.region(Picture::Panel).uvBorder.x, 0.0f);
}

} // namespace
} // namespace dusk::ui
