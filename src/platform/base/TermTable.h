#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace dusk {

// One language's texts by term, read from a file of the form
//   { "language": "English", "terms": { "gameday": "Day", ... } }
// The language name must match the file name (English.json); every term's
// text is a string and no term appears twice.
struct TermTable {
    std::string language;
    std::map<std::string, std::string, std::less<>> terms;

    // Fills table and returns true, or returns false with error naming the
    // file and the place (parse position or offending key).
    static bool load(const std::filesystem::path& file, TermTable& table, std::string& error);
};

} // namespace dusk
