#include "platform/base/TermTable.h"

#include "platform/base/JsonErrorText.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <vector>

namespace dusk {

namespace {

using Json = nlohmann::json;

// JSON itself allows a key twice and keeps the last; in a term table that
// is an authoring slip (two texts for one term), so the parse refuses it.
class DuplicateKeyCheck {
public:
    bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start: open_.emplace_back(); break;
        case Json::parse_event_t::object_end: open_.pop_back(); break;
        case Json::parse_event_t::key:
            if (!open_.back().insert(parsed.get<std::string>()).second && duplicate_.empty()) {
                duplicate_ = parsed.get<std::string>();
            }
            break;
        default: break;
        }
        return true;
    }
    const std::string& duplicate() const { return duplicate_; }

private:
    std::vector<std::set<std::string>> open_;
    std::string duplicate_;
};

} // namespace

bool TermTable::load(const std::filesystem::path& file, TermTable& table, std::string& error) {
    const std::string where = file.string() + ": ";
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        error = where + "cannot open the file";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();

    Json json;
    // The callback is copied into the parser; share the findings by pointer.
    auto check = std::make_shared<DuplicateKeyCheck>();
    try {
        json = Json::parse(text.str(), [check](int d, Json::parse_event_t e, Json& p) { return (*check)(d, e, p); });
    } catch (const Json::parse_error& e) {
        error = where + jsonErrorText(e);
        return false;
    }
    if (!check->duplicate().empty()) {
        error = where + "key '" + check->duplicate() + "' appears twice";
        return false;
    }
    if (!json.is_object()) {
        error = where + "the top level must be an object with \"language\" and \"terms\"";
        return false;
    }
    for (const auto& [key, value] : json.items()) {
        if (key != "language" && key != "terms") {
            error = where + "unknown key '" + key + "' (expected \"language\" and \"terms\")";
            return false;
        }
    }
    const auto language = json.find("language");
    if (language == json.end() || !language->is_string()) {
        error = where + "\"language\" must be a string";
        return false;
    }
    if (language->get<std::string>() != file.stem().string()) {
        error = where + "\"language\" is '" + language->get<std::string>() + "' but the file is named for '" +
                file.stem().string() + "'";
        return false;
    }
    const auto terms = json.find("terms");
    if (terms == json.end() || !terms->is_object()) {
        error = where + "\"terms\" must be an object of term: text";
        return false;
    }

    TermTable loaded;
    loaded.language = language->get<std::string>();
    for (const auto& [term, value] : terms->items()) {
        if (!value.is_string()) {
            error = where + "term '" + term + "' must be a string, not " + value.type_name();
            return false;
        }
        loaded.terms.emplace(term, value.get<std::string>());
    }
    table = std::move(loaded);
    return true;
}

} // namespace dusk
