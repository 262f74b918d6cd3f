#pragma once

#include "platform/render/Image.h"

#include <cstdint>
#include <span>
#include <string>

namespace dusk {

// PNG (and the other formats stb_image reads) into RGBA; false with a logged
// error that names `what` (a file path or a download address) otherwise.
bool decodeImage(std::span<const std::uint8_t> bytes, const std::string& what, Image& out);
bool loadImageFile(const std::string& path, Image& out);
// The same without logging, for data from outside: refuses an image wider or
// taller than `maxDimension` before decoding it. Empty on success, otherwise
// what is wrong. Safe on any thread.
std::string decodeUntrustedImage(std::span<const std::uint8_t> bytes, int maxDimension, Image& out);

// Writes a 1-, 3- or 4-channel image as PNG; false with a logged error.
bool writePng(const std::string& path, const Image& image);

} // namespace dusk
