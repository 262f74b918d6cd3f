/*
 * Tests the texture generator and the image file functions together, as the generator also
 * supplies the picture for the PNG round trip. The pattern tests run once per listed pattern and
 * check tiling, contrast, brightness and dependence on the seed. The file tests write into a
 * temporary folder and read error messages back through a log capture.
 */
#include "platform/render/ImageFile.h"
#include "platform/render/ProceduralTexture.h"

#include "platform/base/Log.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace dusk {
namespace {

class TexturePatternTest : public ::testing::TestWithParam<TexturePattern> {};

TEST_P(TexturePatternTest, TilesSeamlesslyAndHasDetail) {
    constexpr int N = 128;
    Image img = generateTexture(GetParam(), N, 4);
    ASSERT_EQ(img.width, N);
    ASSERT_EQ(img.channels, 4);
    // Seamless: just inside the right edge the pattern matches just inside
    // the left edge, and the same for bottom and top.
    constexpr float e = 1e-4f;
    for (int i = 0; i < 64; ++i) {
        // The offset keeps t between about 0.006 and 0.990, so the samples stay clear of the
        // corners.
        float t = (i + 0.37f) / 64.0f;
        // The two points are only 0.0002 apart once the texture wraps, so a pattern that tiles
        // gives nearly the same colour at both.
        glm::vec3 jumpU = samplePattern(GetParam(), 4, {1.0f - e, t}) - samplePattern(GetParam(), 4, {e, t});
        glm::vec3 jumpV = samplePattern(GetParam(), 4, {t, 1.0f - e}) - samplePattern(GetParam(), 4, {t, e});
        EXPECT_LT(glm::length(jumpU), 0.03f) << "u seam at v = " << t;
        EXPECT_LT(glm::length(jumpV), 0.03f) << "v seam at u = " << t;
    }

    // Not a flat colour, and dark enough for a night house.
    double sum = 0.0, sq = 0.0;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // The green channel alone stands for brightness here.
            double v = img.at(x, y)[1];
            sum += v;
            sq += v * v;
        }
    // The variance is the mean of the squares minus the square of the mean, so one pass over the
    // pixels is enough.
    double mean = sum / (N * N), sd = std::sqrt(sq / (N * N) - mean * mean);
    EXPECT_GT(sd, 4.0);
    EXPECT_GT(mean, 25.0);
    EXPECT_LT(mean, 200.0);
}

TEST_P(TexturePatternTest, SameSeedSamePixelsOtherSeedOtherPixels) {
    Image a = generateTexture(GetParam(), 32, 1);
    // A second, separate call with the same seed must give identical bytes, so the generator may
    // not depend on state left by earlier calls.
    EXPECT_EQ(a.pixels, generateTexture(GetParam(), 32, 1).pixels);
    EXPECT_NE(a.pixels, generateTexture(GetParam(), 32, 2).pixels);
}

INSTANTIATE_TEST_SUITE_P(Patterns, TexturePatternTest,
                         ::testing::Values(TexturePattern::Wood, TexturePattern::Plaster, TexturePattern::Wallpaper,
                                           TexturePattern::Stone),
                         [](const auto& info) { return std::string(texturePatternName(info.param)); });

// DUSK_TEST_TMP overrides the base folder. Creating a folder that already exists is no error, so
// tests can call this repeatedly.
std::filesystem::path tempDir() {
    const char* base = std::getenv("DUSK_TEST_TMP");
    std::filesystem::path dir = std::filesystem::path(base ? base : "/tmp") / "render_tests";
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(ImageFile, PngRoundTrip) {
    Image img = generateTexture(TexturePattern::Stone, 40, 2);
    std::string path = (tempDir() / "stone.png").string();
    ASSERT_TRUE(writePng(path, img));
    Image back;
    ASSERT_TRUE(loadImageFile(path, back));
    EXPECT_EQ(back.width, 40);
    // PNG is lossless, so the bytes must match exactly and no tolerance is needed.
    EXPECT_EQ(back.pixels, img.pixels);
}

TEST(ImageFile, BadInputIsReportedWithItsName) {
    LogCapture log;
    Image out;
    std::uint8_t junk[] = {1, 2, 3, 4, 5};
    // The name passed with the bytes is what the log message must quote, so a bad picture can be
    // traced to its source.
    EXPECT_FALSE(decodeImage(junk, "https://example.invalid/face.png", out));
    EXPECT_TRUE(log.contains("https://example.invalid/face.png"));
    EXPECT_FALSE(loadImageFile("/nonexistent/picture.png", out));
    EXPECT_TRUE(log.contains("/nonexistent/picture.png"));
    // An image without pixels is refused with a false result.
    EXPECT_FALSE(writePng((tempDir() / "empty.png").string(), Image{}));
}

} // namespace
} // namespace dusk
