#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace dusk {

// The one way content and settings files are read. A missing file, broken
// JSON, a number no double can hold (1e999), a key given twice in one object
// or nesting deeper than kMaxContentJsonDepth throws a LoadError that names
// the file (and the line and column of a syntax error); a text parsed with
// an empty file name gets the bare message.
inline constexpr int kMaxContentJsonDepth = 128;

nlohmann::json readContentJson(const std::filesystem::path& path, std::string_view file);
nlohmann::json parseContentJson(std::string_view text, std::string_view file);

} // namespace dusk
