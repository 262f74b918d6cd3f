/*
 * Works out where the player's files belong from environment variables, with the home folder as
 * the fallback. Config, cache and state share one lookup, while pictures also consults
 * user-dirs.dirs before settling for the home folder. The paths are computed afresh on each call,
 * so a changed environment shows at once.
 */
#include "platform/base/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace dusk {

namespace {

// An unset or empty HOME falls to the user database entry, and if that gives nothing, to the
// current directory.
std::filesystem::path home() {
    if (const char* h = std::getenv("HOME"); h != nullptr && *h != '\0') return h;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
    return ".";
}

// $variable when it holds an absolute path, else home()/fallback.
std::filesystem::path base(const char* variable, const char* fallback) {
    // Testing the first character rejects empty and relative values together.
    if (const char* value = std::getenv(variable); value != nullptr && *value == '/') return value;
    return home() / fallback;
}

// XDG_PICTURES_DIR="$HOME/Pictures" in user-dirs.dirs; empty when absent.
std::filesystem::path picturesFromUserDirs() {
    // If the file cannot be opened, the loop below does not run and the result is empty.
    std::ifstream in(base("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // Dropping the five characters of $HOME leaves "/Pictures". It is joined as text because
        // the path operator would treat that as absolute and discard the home folder.
        if (value.rfind("$HOME", 0) == 0) return home().string() + value.substr(5);
        if (!value.empty() && value.front() == '/') return value;
    }
    return {};
}

} // namespace

std::filesystem::path UserFolders::config() { return base("XDG_CONFIG_HOME", ".config") / "duskhouse"; }
std::filesystem::path UserFolders::cache() { return base("XDG_CACHE_HOME", ".cache") / "duskhouse"; }
std::filesystem::path UserFolders::state() { return base("XDG_STATE_HOME", ".local/state") / "duskhouse"; }

std::filesystem::path UserFolders::pictures() {
    std::filesystem::path folder;
    if (const char* value = std::getenv("XDG_PICTURES_DIR"); value != nullptr && *value == '/') folder = value;
    if (folder.empty()) folder = picturesFromUserDirs();
    if (folder.empty()) folder = home() / "Pictures";
    return folder / "Duskhouse";
}

std::filesystem::path UserFolders::unusedName(const std::filesystem::path& folder, const std::string& stem,
                                              const std::string& extension) {
    std::filesystem::path file = folder / (stem + extension);
    // With shot.png and shot-2.png present, the result is shot-3.png. Gaps are filled, since the
    // first free number wins.
    for (int n = 2; std::filesystem::exists(file); ++n) file = folder / (stem + "-" + std::to_string(n) + extension);
    return file;
}

} // namespace dusk
