/*
 * Turns content text, read from disk or handed in, into a JSON tree, and reports an unreadable
 * file or a syntax error as a LoadError starting with the file's name.
 */
#include "platform/anim/ContentJson.h"

#include <fstream>
#include <sstream>

#include "platform/base/JsonErrorText.h"
#include "platform/scene/LoadError.h"

namespace dusk {

nlohmann::json readContentJson(const std::filesystem::path& path, std::string_view file) {
    // Binary mode hands the bytes to the parser without line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LoadError(std::string(file) + ": cannot read the file");
    std::ostringstream text;
    text << in.rdbuf();
    return parseContentJson(text.str(), file);
}

nlohmann::json parseContentJson(std::string_view text, std::string_view file) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw LoadError(std::string(file) + ": " + jsonErrorText(e));
    }
}

} // namespace dusk
