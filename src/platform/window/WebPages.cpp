/*
 * Reads two web addresses from a JSON file, logging and leaving empty whichever is missing, not a
 * string or refused by the address check.
 */
#include "platform/window/WebPages.h"

#include "platform/base/ContentJson.h"
#include "platform/base/LoadError.h"
#include "platform/base/Log.h"

namespace dusk {

namespace {
std::string address(const nlohmann::json& root, const char* key, const std::filesystem::path& file) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_string()) {
        Log::error(file.string() + ": /" + key + ": expected an https address");
        return {};
    }
    const std::string value = it->get<std::string>();
    if (WebPages::acceptable(value)) return value;
    Log::error(file.string() + ": /" + key + ": refusing '" + value + "' (only plain https addresses open)");
    return {};
}
} // namespace

// The addresses are checked one by one, so a bad storePage does not cost the developerPage; a
// LoadError from reading the file leaves both empty.
WebPages WebPages::load(const std::filesystem::path& file) {
    WebPages pages;
    try {
        const nlohmann::json root = readContentJson(file, file.string());
        if (!root.is_object()) throw LoadError(file.string() + ": /: the file must hold a JSON object");
        pages.storePage = address(root, "storePage", file);
        pages.developerPage = address(root, "developerPage", file);
    } catch (const LoadError& e) {
        Log::error(e.what());
    }
    return pages;
}

bool WebPages::acceptable(const std::string& address) {
    const std::string scheme = "https://";
    if (address.size() <= scheme.size() || address.compare(0, scheme.size(), scheme) != 0) return false;
    // Unsigned, so that UTF-8 bytes count as 0x80 and up and are refused; such characters and
    // spaces have to be percent-encoded.
    for (const unsigned char c : address)
        if (c <= ' ' || c >= 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
    return true;
}

} // namespace dusk
