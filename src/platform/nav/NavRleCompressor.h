#pragma once

#include <memory>

struct dtTileCacheCompressor;

namespace dusk {

// Run-length coding for tile-cache layers: the heights, areas and
// connection bytes of a layer come in long runs, so (count, byte) pairs
// shrink them several times over at almost no cost. Stateless, so one
// instance may serve every thread. Its decompress fails, without writing
// past maxBufferSize, on damaged input.
std::unique_ptr<dtTileCacheCompressor> makeNavRleCompressor();

} // namespace dusk
