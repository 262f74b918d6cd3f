#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace dusk {

// Reads and parses one content file; a missing file or broken JSON throws a
// LoadError that names the file (and the line and column of a syntax error).
nlohmann::json readContentJson(const std::filesystem::path& path, std::string_view file);
nlohmann::json parseContentJson(std::string_view text, std::string_view file);

} // namespace dusk
