#pragma once

#include <filesystem>
#include <string>

namespace dusk {

// The player's folders by the XDG base-directory rules, each with the
// game's own "duskhouse" folder inside (pictures: "Duskhouse"). A relative
// XDG_* value is invalid by those rules and ignored. Nothing is created.
struct UserFolders {
    static std::filesystem::path config();    // $XDG_CONFIG_HOME or ~/.config
    static std::filesystem::path cache();     // $XDG_CACHE_HOME or ~/.cache
    static std::filesystem::path state();     // $XDG_STATE_HOME or ~/.local/state
    // $XDG_PICTURES_DIR, the pictures line of user-dirs.dirs, or ~/Pictures.
    static std::filesystem::path pictures();

    // folder/stem.extension, or with "-2", "-3", ... after the stem when
    // that file is there already: a name no file of the folder has.
    static std::filesystem::path unusedName(const std::filesystem::path& folder, const std::string& stem,
                                            const std::string& extension);
};

} // namespace dusk
