/*
 * Checks the run-length compressor handed to Detour's tile cache, once with data that must survive
 * a round trip and once with damaged input that must be refused within the given output size.
 */
#include <memory>
#include <vector>

#include <DetourTileCacheBuilder.h>
#include <gtest/gtest.h>

#include "platform/nav/NavRleCompressor.h"

namespace dusk {
namespace {

TEST(NavRleCompressor, RoundTripsRunsAndNoise) {
    std::vector<unsigned char> input(1000, 7);
    // Forty bytes without equal neighbours, the worst case for runs: 300 * 37 = 11100, cut to a
    // byte, is 92. The single 9 at the end tests a last run of one.
    for (int i = 300; i < 340; ++i) input[i] = static_cast<unsigned char>(i * 37);
    input.back() = 9;
    const std::unique_ptr<dtTileCacheCompressor> rle = makeNavRleCompressor();
    std::vector<unsigned char> packed(static_cast<std::size_t>(rle->maxCompressedSize(1000)));
    int packedSize = 0;
    ASSERT_TRUE(dtStatusSucceed(rle->compress(input.data(), 1000, packed.data(), static_cast<int>(packed.size()), &packedSize)));
    EXPECT_LT(packedSize, 200);
    std::vector<unsigned char> output(1000);
    int outSize = 0;
    ASSERT_TRUE(dtStatusSucceed(rle->decompress(packed.data(), packedSize, output.data(), 1000, &outSize)));
    EXPECT_EQ(outSize, 1000);
    EXPECT_EQ(output, input);
}

TEST(NavRleCompressor, RefusesDamagedInputWithoutOverrunning) {
    const std::unique_ptr<dtTileCacheCompressor> rle = makeNavRleCompressor();
    // The buffer holds 8 bytes but decompress() is told 4, so the rest shows any write past the
    // limit.
    std::vector<unsigned char> out(8, 0xAA);
    int size = 0;
    // A run of 200 does not fit into 4 bytes, a run of 0 is not valid, and three bytes leave a
    // count without its value.
    const unsigned char tooLong[] = {200, 1};
    const unsigned char zeroRun[] = {0, 1};
    const unsigned char odd[] = {2, 1, 3};
    EXPECT_TRUE(dtStatusFailed(rle->decompress(tooLong, 2, out.data(), 4, &size)));
    EXPECT_TRUE(dtStatusFailed(rle->decompress(zeroRun, 2, out.data(), 4, &size)));
    EXPECT_TRUE(dtStatusFailed(rle->decompress(odd, 3, out.data(), 4, &size)));
    EXPECT_EQ(out[4], 0xAA);
}

} // namespace
} // namespace dusk
