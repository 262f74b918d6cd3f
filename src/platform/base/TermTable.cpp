/*
 * Reads one language file into a TermTable, checking its shape strictly before anything is handed
 * over. Checks run from the outside in: parsing, the top-level object, its keys, the language name
 * and then the terms. The first failure ends the load with a message in error, and table is
 * replaced only after the last term has passed.
 */
#include "platform/base/TermTable.h"

#include "platform/base/ContentJson.h"
#include "platform/base/LoadError.h"

namespace dusk {

using Json = nlohmann::json;

bool TermTable::load(const std::filesystem::path& file, TermTable& table, std::string& error) {
    const std::string where = file.string() + ": ";
    Json json;
    try {
        json = readContentJson(file, file.string());
    } catch (const LoadError& e) {
        error = e.what();
        return false;
    }
    if (!json.is_object()) {
        error = where + "the top level must be an object with \"language\" and \"terms\"";
        return false;
    }
    // Rejecting other keys turns a misspelling such as "term" into an error that names it.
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
    // The stem drops the folder and the last extension, so English.json must declare exactly
    // "English", including case.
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

    // Built separately so that a non-string term halfway through does not leave table half filled.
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
