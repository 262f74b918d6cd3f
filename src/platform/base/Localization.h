#pragma once

#include "platform/base/TermTable.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dusk {

class SettingsStore;

// The texts the player reads, by term, in the current language. Every
// <Language>.json in the text folder is one language; a broken file is
// reported (file and place) and skipped, the others still load. The current
// language is the stored setting "language" (default "English").
class Localization {
public:
    using ListenerId = int;
    using Listener = std::function<void(const std::string& language)>;

    static constexpr const char* kLanguageKey = "language";
    static constexpr const char* kDefaultLanguage = "English";

    // settings must outlive this object.
    Localization(const std::filesystem::path& textFolder, SettingsStore& settings);

    const std::string& language() const { return language_; }
    // The loaded languages, sorted by name.
    std::vector<std::string> languages() const;
    bool hasLanguage(std::string_view name) const;

    // Switches to a loaded language, stores it in the settings and saves
    // them, then tells the listeners. An unknown name is a warning and keeps
    // the current language. Returns whether name is now the language.
    bool setLanguage(std::string_view name);

    // The text of term in the current language. A missing term shows as the
    // term itself; it is logged once per language, then silently.
    std::string translate(std::string_view term) const;
    bool hasTerm(std::string_view term) const;

    // Called after every change of language, in the order they were added,
    // so labels can look their texts up again. A listener may remove itself.
    ListenerId addLanguageListener(Listener listener);
    void removeLanguageListener(ListenerId id);

private:
    void loadFolder(const std::filesystem::path& folder);
    const TermTable* current() const;

    SettingsStore& settings_;
    std::map<std::string, TermTable, std::less<>> tables_;
    std::string language_;
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextListener_ = 1;
    // Terms already reported missing, as (language, term).
    mutable std::set<std::pair<std::string, std::string>> reported_;
};

} // namespace dusk
