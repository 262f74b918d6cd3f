/*
 * Checks how named pictures are made, cached on disk and refused. Each fixture test works in a
 * folder named after the process and removed before and after it. A picture is requested with
 * start() and fetched with take(), and the outcome is judged by its pixels, the bytes of the cache
 * file and the log. The damage cases edit a good cache file and expect the same picture back with
 * the file restored.
 */
#include "platform/render/TextureImages.h"

#include "platform/base/Log.h"
#include "platform/render/ProceduralTexture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace dusk {
namespace {

constexpr int kSize = 32;

class TextureImagesTest : public ::testing::Test {
protected:
    // A cache folder of the test's own, never the machine's.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("duskhouse-texture-cache-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::remove_all(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    Image take(const std::string& name) {
        // A new object for each call holds no pictures from the last one, so whatever carries over
        // must come from the folder.
        TextureImages images(DUSK_CONTENT_DIR, folder, kSize);
        images.start({name});
        Image out;
        EXPECT_TRUE(images.take(name, out));
        return out;
    }
    std::filesystem::path onlyFile() const {
        std::filesystem::path found;
        // Keeps the last entry seen, so it is meaningful only while the folder holds one file. An
        // empty folder gives an empty path, but a missing one makes the iterator throw.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) found = entry.path();
        return found;
    }
    static std::string bytesOf(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void rewrite(const std::filesystem::path& file, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before the next read.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
};

TEST_F(TextureImagesTest, APatternIsMadeOnceThenReadFromTheCache) {
    // Made directly with seed 3, the number after '#' in "wood#3", as a reference that does not
    // pass through the cache.
    const Image made = generateTexture(TexturePattern::Wood, kSize, 3);
    LogCapture log;
    EXPECT_EQ(take("wood#3").pixels, made.pixels);
    const std::filesystem::path file = onlyFile();
    ASSERT_FALSE(file.empty()) << "the picture was written to the cache";
    const std::string written = bytesOf(file);
    EXPECT_EQ(take("wood#3").pixels, made.pixels);
    EXPECT_EQ(bytesOf(file), written) << "read back, not made again";
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(TextureImagesTest, AStaleOrDamagedCacheFileIsMadeAgainAndReplaced) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        const char* reason;
    };
    // The edits rely on the file layout: a change at byte 8 is reported as a version mismatch and
    // one at byte 24 as another recipe, not as a bad checksum. Half a file is still long enough to
    // get past the "too short" check.
    const Case cases[] = {
        {"made by another version", [](std::string& b) { b[8] ^= 0x7F; }, "made by another version"},
        {"a flipped pixel", [](std::string& b) { b[b.size() - 3] ^= 0x01; }, "checksum mismatch"},
        {"cut short", [](std::string& b) { b.resize(b.size() / 2); }, "checksum mismatch"},
        {"not a cache file", [](std::string& b) { b = "PNG?"; }, "too short"},
        {"another recipe's file", [](std::string& b) { b[24] ^= 0x20; }, "another recipe"},
    };
    // A plain "stone" has no '#' part and is expected to match seed 1.
    const Image made = generateTexture(TexturePattern::Stone, kSize, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder);
        take("stone");
        const std::filesystem::path file = onlyFile();
        const std::string good = bytesOf(file);
        std::string bad = good;
        c.damage(bad);
        rewrite(file, bad);

        // Capture starts after the first take(), so the single line expected below comes from
        // reading the damaged file.
        LogCapture log;
        EXPECT_EQ(take("stone").pixels, made.pixels) << "the right picture, never the damaged one";
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find(file.string()), std::string::npos) << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find(c.reason), std::string::npos) << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find("made again"), std::string::npos) << log.lines()[0].text;
        // Comparing whole files also requires that writing the same picture twice gives identical
        // bytes.
        EXPECT_EQ(bytesOf(file), good) << "the file is replaced by a good one";
    }
}

TEST_F(TextureImagesTest, NamesThatAreNoPictureAreRefusedWithTheReason) {
    LogCapture log;
    TextureImages images(DUSK_CONTENT_DIR, folder, kSize);
    images.start({"wood#x", "no/such/picture.png"});
    Image out;
    EXPECT_FALSE(images.take("wood#x", out));
    EXPECT_FALSE(images.take("no/such/picture.png", out));
    EXPECT_TRUE(log.contains("texture 'wood#x': the seed after '#' is not a number"));
    EXPECT_TRUE(log.contains("texture 'no/such/picture.png'"));
    // SetUp removed the folder, so its presence now would mean that a refused name had caused a
    // write.
    EXPECT_FALSE(std::filesystem::exists(folder)) << "nothing cached for them";
}

} // namespace
} // namespace dusk
