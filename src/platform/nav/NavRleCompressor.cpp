/*
 * Packs a tile-cache layer into pairs of a count and a byte, and unpacks it again, behind Detour's
 * compressor interface. Counts run from 1 to 255 so that each fits in one byte, and decompress
 * relies on this when it refuses a count of 0. Both directions set their output size only on
 * success.
 */
#include "platform/nav/NavRleCompressor.h"

#include <cstring>

#include <DetourTileCacheBuilder.h>

namespace dusk {

namespace {

class NavRleCompressor final : public dtTileCacheCompressor {
public:
    int maxCompressedSize(const int bufferSize) override;
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

// The worst case is a buffer in which no two neighbours are equal: 3 such bytes become 3 pairs,
// which is 6 bytes.
int NavRleCompressor::maxCompressedSize(const int bufferSize) { return bufferSize * 2; }

dtStatus NavRleCompressor::compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                                    const int maxCompressedSize, int* compressedSize) {
    int out = 0;
    for (int i = 0; i < bufferSize;) {
        const unsigned char value = buffer[i];
        // A run stops at 255, so 300 equal bytes become the pairs (255, v) and (45, v).
        int run = 1;
        while (i + run < bufferSize && run < 255 && buffer[i + run] == value) ++run;
        if (out + 2 > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        compressed[out++] = static_cast<unsigned char>(run);
        compressed[out++] = value;
        i += run;
    }
    *compressedSize = out;
    return DT_SUCCESS;
}

dtStatus NavRleCompressor::decompress(const unsigned char* compressed, const int compressedSize,
                                      unsigned char* buffer, const int maxBufferSize, int* bufferSize) {
    // An odd size would leave a count without its byte, and reading i + 1 would run past the
    // input.
    if (compressedSize % 2 != 0) return DT_FAILURE | DT_INVALID_PARAM;
    int out = 0;
    for (int i = 0; i < compressedSize; i += 2) {
        const int run = compressed[i];
        if (run == 0 || out + run > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memset(buffer + out, compressed[i + 1], static_cast<std::size_t>(run));
        out += run;
    }
    *bufferSize = out;
    return DT_SUCCESS;
}

} // namespace

std::unique_ptr<dtTileCacheCompressor> makeNavRleCompressor() { return std::make_unique<NavRleCompressor>(); }

} // namespace dusk
