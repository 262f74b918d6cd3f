#include "platform/base/ContentJson.h"

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "platform/base/JsonErrorText.h"
#include "platform/base/LoadError.h"

namespace dusk {

namespace {

using Json = nlohmann::json;

// Watches the parse: nesting past the limit stops it (what reads the tree
// recurses), and a key given twice in one object is refused, since JSON
// would silently keep only the last of the two.
class ParseWatch {
public:
    bool operator()(int depth, Json::parse_event_t event, const Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
        case Json::parse_event_t::array_start:
            if (depth >= kMaxContentJsonDepth) {
                problem_ = "nested deeper than " + std::to_string(kMaxContentJsonDepth) + " levels";
                throw LoadError(problem_);
            }
            if (event == Json::parse_event_t::object_start) open_.emplace_back();
            break;
        case Json::parse_event_t::object_end: open_.pop_back(); break;
        case Json::parse_event_t::key:
            if (!open_.back().insert(parsed.get<std::string>()).second && problem_.empty()) {
                problem_ = "key '" + parsed.get<std::string>() + "' appears twice";
            }
            break;
        default: break;
        }
        return true;
    }
    const std::string& problem() const { return problem_; }

private:
    std::vector<std::set<std::string>> open_;
    std::string problem_;
};

// "file: what", or just "what" for a text that is not a file's.
std::string located(std::string_view file, const std::string& what) {
    return file.empty() ? what : std::string(file) + ": " + what;
}

} // namespace

Json readContentJson(const std::filesystem::path& path, std::string_view file) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LoadError(std::string(file) + ": cannot read the file");
    std::ostringstream text;
    text << in.rdbuf();
    return parseContentJson(text.str(), file);
}

Json parseContentJson(std::string_view text, std::string_view file) {
    // The callback is copied into the parser; share the findings by pointer.
    auto watch = std::make_shared<ParseWatch>();
    Json root;
    try {
        root = Json::parse(text, [watch](int d, Json::parse_event_t e, Json& p) { return (*watch)(d, e, p); });
    } catch (const Json::exception& e) {
        throw LoadError(located(file, jsonErrorText(e)));
    } catch (const LoadError&) {
        throw LoadError(located(file, watch->problem()));
    }
    if (!watch->problem().empty()) throw LoadError(located(file, watch->problem()));
    return root;
}

} // namespace dusk
