#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "platform/audio/PcmClip.h"

namespace dusk {

// 16-bit PCM WAV files, for listening to the synthesised clips outside
// the game and for capturing rendered output.
class WavFile {
public:
    // Interleaved samples in -1..1; false when the file cannot be written.
    static bool write(const std::filesystem::path& file, std::span<const float> samples, int sampleRate,
                      int channels = 1);
    // Mono files only (what write() makes of a clip).
    static std::optional<PcmClip> readMono(const std::filesystem::path& file);
};

} // namespace dusk
