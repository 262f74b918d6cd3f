#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// What the fuzz targets share: the input as text, and a private folder of
// this process for targets whose loader reads a named file.
namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process only, made on first use.
const std::filesystem::path& scratchFolder();

// Writes the input to scratchFolder()/name and returns the path.
std::filesystem::path writeInput(std::string_view input, const std::string& name);

} // namespace fuzz
