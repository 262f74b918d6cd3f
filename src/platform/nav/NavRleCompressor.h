#pragma once

#include <DetourTileCacheBuilder.h>

namespace dusk {

// Run-length coding for tile-cache layers: the heights, areas and
// connection bytes of a layer come in long runs, so (count, byte) pairs
// shrink them several times over at almost no cost. Stateless, so one
// instance may serve every thread.
class NavRleCompressor final : public dtTileCacheCompressor {
public:
    int maxCompressedSize(const int bufferSize) override;
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    // Fails, without writing past maxBufferSize, on damaged input.
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

} // namespace dusk
