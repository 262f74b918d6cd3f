/*
 * Turns encoded pictures into four-channel images with stb_image and writes images out as PNG.
 * Files are read whole into memory and share the logging decoder with byte buffers; the other
 * decoder returns its failure as text and checks the dimensions first. The stb implementations are
 * compiled here, so no other translation unit may define the two IMPLEMENTATION macros.
 */
#include "platform/render/ImageFile.h"

#include "platform/base/Log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_NO_STDIO_WRITE_DEPRECATION
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace dusk {

bool decodeImage(std::span<const std::uint8_t> bytes, const std::string& what, Image& out) {
    int w = 0, h = 0, n = 0;
    // The final 4 makes stb expand every picture to RGBA, so its buffer holds w * h * 4 bytes,
    // just what the copy below takes; n receives the file's own channel count and goes unused.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (data == nullptr) {
        Log::error("Image '" + what + "': cannot decode (" + stbi_failure_reason() + ")");
        return false;
    }
    out = Image(w, h, 4);
    std::memcpy(out.pixels.data(), data, out.pixels.size());
    stbi_image_free(data);
    return true;
}

std::string decodeUntrustedImage(std::span<const std::uint8_t> bytes, int maxDimension, Image& out) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return "no image data";
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, n = 0;
    // Reads the dimensions without decoding pixels: with a limit of 4096, a 5000x10 picture is
    // refused before its pixels are allocated.
    if (stbi_info_from_memory(bytes.data(), size, &w, &h, &n) == 0) return "not an image";
    if (w <= 0 || h <= 0 || w > maxDimension || h > maxDimension) {
        return "image of " + std::to_string(w) + "x" + std::to_string(h) + " is past " + std::to_string(maxDimension);
    }
    stbi_uc* data = stbi_load_from_memory(bytes.data(), size, &w, &h, &n, 4);
    if (data == nullptr) return "cannot decode";
    out = Image(w, h, 4);
    std::memcpy(out.pixels.data(), data, out.pixels.size());
    stbi_image_free(data);
    return {};
}

bool loadImageFile(const std::string& path, Image& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::error("Image '" + path + "': cannot open the file");
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return decodeImage(bytes, path, out);
}

bool writePng(const std::string& path, const Image& image) {
    // stb reads height rows of width * channels bytes, so the buffer must match: 2x2 with 4
    // channels needs 16.
    if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * image.channels) {
        Log::error("Screenshot '" + path + "': the image is empty or malformed");
        return false;
    }
    if (stbi_write_png(path.c_str(), image.width, image.height, image.channels, image.pixels.data(),
                       image.width * image.channels) == 0) {
        Log::error("Screenshot '" + path + "': cannot write the file");
        return false;
    }
    return true;
}

} // namespace dusk
