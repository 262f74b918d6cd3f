/*
 * Keeps one term table per language and answers lookups from the current one. The constructor
 * loads the tables first and only then settles the language, since the stored choice must be
 * checked against what loaded. setLanguage() later changes it, saves it and tells the listeners,
 * in that order, so a listener that calls translate() already gets the new texts. Lookups fall
 * back to the term itself, so the object works even with no tables at all.
 */
#include "platform/base/Localization.h"

#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"

#include <algorithm>
#include <system_error>

namespace dusk {

Localization::Localization(const std::filesystem::path& textFolder, SettingsStore& settings) : settings_(settings) {
    loadFolder(textFolder);
    language_ = settings_.getString(kLanguageKey, kDefaultLanguage);
    // With no tables there is nothing to fall back to; the stored name stays and translate()
    // returns the terms.
    if (hasLanguage(language_) || tables_.empty()) return;

    // Without English the first language by name is taken. The constructor does not write the
    // fallback to the settings.
    const std::string fallback = hasLanguage(kDefaultLanguage) ? kDefaultLanguage : tables_.begin()->first;
    Log::warning("Localization: stored language '" + language_ + "' is not available; using " + fallback);
    language_ = fallback;
}

void Localization::loadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json") files.push_back(it->path());
    }
    // An error partway through the listing also ends here, so files already collected are not
    // loaded.
    if (ec) {
        Log::error("Localization: cannot read the text folder " + folder.string() + ": " + ec.message());
        return;
    }
    // Directory order is unspecified. Sorting makes the outcome repeatable when two files name the
    // same language: the later path replaces the earlier.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        TermTable table;
        std::string error;
        if (!TermTable::load(file, table, error)) {
            Log::error("Localization: " + error);
            continue;
        }
        // Copied out first, because the table that holds the name is moved in the next call.
        std::string name = table.language;
        tables_.insert_or_assign(std::move(name), std::move(table));
    }
    if (tables_.empty()) Log::error("Localization: no language could be loaded from " + folder.string());
}

std::vector<std::string> Localization::languages() const {
    std::vector<std::string> names;
    for (const auto& entry : tables_) names.push_back(entry.first);
    return names;
}

// The map's std::less<> lets a string_view be looked up without building a std::string.
bool Localization::hasLanguage(std::string_view name) const { return tables_.find(name) != tables_.end(); }

bool Localization::setLanguage(std::string_view name) {
    if (!hasLanguage(name)) {
        Log::warning("Localization: unknown language '" + std::string(name) + "'; keeping " + language_);
        return false;
    }
    // Choosing the current language again succeeds without a save or any listener call.
    if (name == language_) return true;
    language_ = std::string(name);
    settings_.setString(kLanguageKey, language_);
    settings_.save();

    // Work on a copy so listeners may add or remove listeners; one removed
    // during this pass is not called afterwards.
    const auto snapshot = listeners_;
    for (const auto& [id, listener] : snapshot) {
        // Checked against the live list before each call, since an earlier listener may have
        // removed this one. Listeners added during the pass are not in the snapshot and wait for
        // the next change.
        const bool live = std::any_of(listeners_.begin(), listeners_.end(), [id = id](const auto& l) { return l.first == id; });
        if (live) listener(language_);
    }
    return true;
}

// Null when the language has no table. The pointer refers into tables_, which changes only during
// loading.
const TermTable* Localization::current() const {
    const auto it = tables_.find(language_);
    return it != tables_.end() ? &it->second : nullptr;
}

std::string Localization::translate(std::string_view term) const {
    if (term.empty()) return {};  // no text was set: nothing to look up
    if (const TermTable* table = current()) {
        const auto it = table->terms.find(term);
        if (it != table->terms.end()) return it->second;
    }
    // emplace reports true only for a new pair, so each missing term is logged once per language.
    // The set is mutable because translate() is const.
    if (reported_.emplace(language_, std::string(term)).second) {
        Log::warning("Localization: missing term '" + std::string(term) + "' in " + language_);
    }
    return std::string(term);
}

bool Localization::hasTerm(std::string_view term) const {
    const TermTable* table = current();
    return table != nullptr && table->terms.find(term) != table->terms.end();
}

Localization::ListenerId Localization::addLanguageListener(Listener listener) {
    // Ids count up and are not reused, so an old id cannot remove a later listener.
    const ListenerId id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Localization::removeLanguageListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

} // namespace dusk
