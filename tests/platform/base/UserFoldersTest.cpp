/*
 * Checks how the config, cache, state and pictures folders are derived from environment variables,
 * and how a free file name is found beside existing files. Environment changes the variables of
 * the whole process and puts them back on destruction, while a TestFolder plays the home folder,
 * so the results do not depend on the account running the tests.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "TestFolder.h"
#include "platform/base/UserFolders.h"

namespace dusk::test {
namespace {

// Sets environment variables for one test and puts the old values back.
class Environment {
public:
    void set(const char* name, const std::optional<std::string>& value) {
        const char* old = std::getenv(name);
        // The old value is copied right away, because a later setenv may invalidate what getenv
        // returned. An unset variable is kept as nullopt so that it is unset again, not left
        // empty.
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        apply(name, value);
    }
    ~Environment() {
        // Undone newest first: XDG_CONFIG_HOME is set twice in one test, so its later entry holds
        // the test's own value and the earliest entry must be applied last.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) apply(it->first, it->second);
    }

private:
    static void apply(const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    // Names are kept as bare pointers and must outlive this object; the tests pass string
    // literals.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(UserFoldersTest, XdgFoldersWinOverHomeUnlessRelative) {
    TestFolder home;
    Environment env;
    env.set("HOME", home.path().string());
    env.set("XDG_CONFIG_HOME", "/xdg/config");
    env.set("XDG_CACHE_HOME", "relative/cache");  // invalid by the rules: ignored
    env.set("XDG_STATE_HOME", std::nullopt);
    env.set("XDG_PICTURES_DIR", std::nullopt);
    EXPECT_EQ(UserFolders::config(), "/xdg/config/duskhouse");
    EXPECT_EQ(UserFolders::cache(), home.path() / ".cache" / "duskhouse");
    EXPECT_EQ(UserFolders::state(), home.path() / ".local/state" / "duskhouse");
    EXPECT_EQ(UserFolders::pictures(), home.path() / "Pictures" / "Duskhouse");

    // The desktop's own name for the pictures folder, from user-dirs.dirs.
    env.set("XDG_CONFIG_HOME", home.path().string());
    writeFile(home / "user-dirs.dirs", "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Imágenes\"\n");
    EXPECT_EQ(UserFolders::pictures(), home.path() / "Imágenes" / "Duskhouse");
    env.set("XDG_PICTURES_DIR", "/shots");
    EXPECT_EQ(UserFolders::pictures(), "/shots/Duskhouse");
}

TEST(UserFoldersTest, AnUnusedNameNeverNamesAnExistingFile) {
    TestFolder folder;
    EXPECT_EQ(UserFolders::unusedName(folder.path(), "shot", ".png"), folder / "shot.png");
    writeFile(folder / "shot.png", "a");
    // With the plain name and number 2 taken, the search goes on to 3; numbering starts at 2, so
    // shot-1 is not tried.
    writeFile(folder / "shot-2.png", "b");
    EXPECT_EQ(UserFolders::unusedName(folder.path(), "shot", ".png"), folder / "shot-3.png");
}

} // namespace
} // namespace dusk::test
