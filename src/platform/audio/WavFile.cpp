/*
 * Writes float samples as a 16-bit PCM WAV file and reads mono files of that format back. Numbers
 * are put together byte by byte, lowest first, so the result does not depend on the machine's byte
 * order. The writer emits a fixed 44-byte header followed by the samples, while the reader walks
 * the chunks and skips those it does not need.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace dusk {

namespace {

void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

std::uint32_t get32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    // The unsigned view keeps bytes of 0x80 and above from turning negative, and the top byte is
    // widened first because shifted by 24 it may not fit an int.
    return u[0] | (u[1] << 8) | (u[2] << 16) | (static_cast<std::uint32_t>(u[3]) << 24);
}

std::uint16_t get16(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(u[0] | (u[1] << 8));
}

} // namespace

bool WavFile::write(const std::filesystem::path& file, std::span<const float> samples, int sampleRate,
                    int channels) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: one mono sample makes a 46-byte file with 38
    // written here.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, static_cast<std::uint16_t>(channels));
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    for (float s : samples) {
        // Clamping comes first, since 1.5 would not fit 16 bits. 1.0 becomes 32767, -1.0 becomes
        // -32767 and 0.5 rounds to 16384.
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(
                       std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    }
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    // False when the file could not be opened or the write failed.
    return static_cast<bool>(f);
}

std::optional<PcmClip> WavFile::readMono(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // A file that cannot be opened leaves bytes empty and is turned away here as well.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    PcmClip clip;
    bool mono16 = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = get32(bytes.data() + at + 4);
        const char* body = bytes.data() + at + 8;
        // A chunk claiming more bytes than remain ends the search, so the reads below stay inside
        // the buffer.
        if (at + 8 + size > bytes.size()) break;
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
            // Needs PCM, one channel and 16 bits. A data chunk counts only once this has been
            // found, so the format must come before it.
            mono16 = get16(body) == 1 && get16(body + 2) == 1 && get16(body + 14) == 16;
            clip.sampleRate = static_cast<int>(get32(body + 4));
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && mono16) {
            clip.samples.resize(size / 2);
            for (std::size_t i = 0; i < clip.samples.size(); ++i) {
                // The same 32767 as in write(), so full scale comes back as exactly 1.0.
                clip.samples[i] = static_cast<std::int16_t>(get16(body + 2 * i)) / 32767.0f;
            }
            return clip;
        }
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace dusk
