/*
 * Tests SettingsStore through real files. The usual path is to set values, save, and build a
 * second store on the same file, because loading happens in the constructor and only a new object
 * shows what reached the disk. Further tests feed it damaged files, a folder it cannot write to
 * and values it must refuse, and compare both the remaining values and the log. The last one
 * checks how the default location depends on the environment.
 */
#include "platform/base/Log.h"
#include "platform/base/ReadOnlyFolder.h"
#include "platform/base/SettingsStore.h"
#include "platform/base/TestFolder.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <set>

namespace dusk {
namespace {

using test::readFile;
using test::TestFolder;
using test::writeFile;

// Finds the copies of damaged files by their name prefix, because the rest of the name is chosen
// by the store. The order is whatever the directory yields.
std::vector<std::filesystem::path> asideCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("settings.json.corrupt-")) found.push_back(entry.path());
    }
    return found;
}

TEST(SettingsStore, EveryKindSurvivesSaveAndReload) {
    TestFolder folder;
    // The 'nested' folder does not exist yet, so save() has to create it.
    const auto file = folder / "nested" / "settings.json";
    struct IntCase { const char* key; int value; };
    struct FloatCase { const char* key; float value; };
    struct StringCase { const char* key; const char* value; };
    const IntCase ints[] = {{"Dificil", 3}, {"zero", 0}, {"min", INT_MIN}, {"max", INT_MAX}, {"neg", -7}};
    // Includes the largest finite float and the smallest positive one, where a conversion through
    // text would first lose digits or fall to zero.
    const FloatCase floats[] = {{"volume", 0.5f},      {"tenth", 0.1f},   {"whole", 3.0f},
                                {"tiny", -3.5e-8f},    {"huge", 1e30f},   {"biggest", std::numeric_limits<float>::max()},
                                {"smallest", std::numeric_limits<float>::denorm_min()}};
    const StringCase strings[] = {{"language", "Español"}, {"empty", ""}, {"tricky", "a \"quoted\"\nline\\ \t end"}};

    {
        SettingsStore store(file);
        for (const auto& c : ints) store.setInt(c.key, c.value);
        for (const auto& c : floats) store.setFloat(c.key, c.value);
        for (const auto& c : strings) store.setString(c.key, c.value);
        ASSERT_TRUE(store.save());
    }
    // Started after saving and before reloading, so it records just the messages of the load.
    LogCapture log;
    SettingsStore reloaded(file);
    EXPECT_TRUE(log.lines().empty());
    // The fallback 42 is not among the stored values, so a lost key cannot pass as a kept one.
    for (const auto& c : ints) EXPECT_EQ(reloaded.getInt(c.key, 42), c.value) << c.key;
    for (const auto& c : floats) {
        // Compared for exact equality: the written text must lead back to the very same float,
        // 0.1f included.
        EXPECT_EQ(reloaded.getFloat(c.key, 42.0f), c.value) << c.key;
        // A float stays a float even when it has no fraction.
        EXPECT_EQ(reloaded.getInt(c.key, 42), 42) << c.key;
    }
    for (const auto& c : strings) EXPECT_EQ(reloaded.getString(c.key, "x"), c.value) << c.key;

    // Floats are written in their short form, so the file stays readable.
    const std::string text = readFile(file);
    // The comma in the searched text marks the end of the number, so 0.1 written out as a longer
    // decimal such as 0.10000000149 would not match.
    EXPECT_NE(text.find("\"tenth\": 0.1,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"whole\": 3.0,"), std::string::npos) << text;
}

TEST(SettingsStore, ReadingAKeyAsAnotherKind) {
    TestFolder folder;
    SettingsStore store(folder / "settings.json");
    store.setInt("anInt", 7);
    store.setFloat("aFloat", 2.5f);
    store.setString("aString", "12");

    // Conversion goes one way: an int can be read as a float, while each other mismatch below
    // gives the caller's fallback, the same as an absent key.
    EXPECT_EQ(store.getFloat("anInt", -1.0f), 7.0f);  // ints convert
    EXPECT_EQ(store.getInt("aFloat", -1), -1);
    EXPECT_EQ(store.getInt("aString", -1), -1);        // no parsing of text
    EXPECT_EQ(store.getFloat("aString", -1.0f), -1.0f);
    EXPECT_EQ(store.getString("anInt", "def"), "def");
    EXPECT_EQ(store.getString("aFloat", "def"), "def");
    EXPECT_EQ(store.getInt("absent", -1), -1);
    EXPECT_EQ(store.getFloat("absent", -1.0f), -1.0f);
    EXPECT_EQ(store.getString("absent", "def"), "def");

    // Setting a key with another kind replaces it.
    store.setString("anInt", "now text");
    EXPECT_EQ(store.getInt("anInt", -1), -1);
    EXPECT_EQ(store.getString("anInt"), "now text");
}

TEST(SettingsStore, DeleteKeyAndDeleteAllReachTheFile) {
    TestFolder folder;
    const auto file = folder / "settings.json";
    SettingsStore store(file);
    store.setInt("Dificil", 2);
    store.setFloat("volume", 0.8f);
    store.setString("language", "Spanish");
    ASSERT_TRUE(store.save());

    store.deleteKey("volume");
    // Deleting a key that was not set must do no harm to the others, which the checks below
    // confirm.
    store.deleteKey("never there");
    EXPECT_FALSE(store.hasKey("volume"));
    EXPECT_TRUE(store.hasKey("Dificil"));
    ASSERT_TRUE(store.save());
    // A temporary store reads the file again, so this looks at the disk and not at the values held
    // in store.
    EXPECT_FALSE(SettingsStore(file).hasKey("volume"));
    EXPECT_TRUE(SettingsStore(file).hasKey("language"));

    store.deleteAll();
    for (const char* key : {"Dificil", "volume", "language"}) EXPECT_FALSE(store.hasKey(key)) << key;
    ASSERT_TRUE(store.save());
    SettingsStore reloaded(file);
    for (const char* key : {"Dificil", "volume", "language"}) EXPECT_FALSE(reloaded.hasKey(key)) << key;
    EXPECT_EQ(reloaded.getInt("Dificil", 0), 0);
}

TEST(SettingsStore, MissingFileMeansDefaultsAndNoFileUntilSaved) {
    TestFolder folder;
    const auto file = folder / "settings.json";
    LogCapture log;
    SettingsStore store(file);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(store.hasKey("Dificil"));
    EXPECT_EQ(store.getFloat("volume", 0.5f), 0.5f);
    // Neither building the store nor reading a default may create the file.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(SettingsStore, CorruptFileIsMovedAsideWithAWarningAndDefaultsApply) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;  // part of the warning that says what is wrong
    };
    // The cases cover text that does not parse and valid JSON that the store cannot hold. In
    // 'truncated' the third line has 14 characters, so the parser runs out of input at column 15.
    // 9999999999 is above INT_MAX, 2147483647. 1e300 fits a double but not a float and is refused
    // by range, while 1e999 overflows even a double and already fails in the parser.
    const Case cases[] = {
        {"truncated", "{\n  \"Dificil\": 2,\n  \"volume\": 0.", "line 3, column 15"},
        {"empty", "", "line 1, column 1"},
        {"garbage", "\x7f" "ELF\x01\x02", "parse error"},
        {"array at top", "[1, 2, 3]", "top level is array"},
        {"string at top", "\"Dificil\"", "top level is string"},
        {"boolean value", "{\"Dificil\": 1, \"OcultaHint\": true}", "key 'OcultaHint' has type boolean"},
        {"null value", "{\"volume\": null}", "key 'volume' has type null"},
        {"nested object", "{\"a\": {\"b\": 1}}", "key 'a' has type object"},
        {"array value", "{\"a\": [1]}", "key 'a' has type array"},
        {"int too big", "{\"partida\": 9999999999}", "key 'partida' holds 9999999999, which is out of range"},
        {"float too big", "{\"volume\": 1e300}", "key 'volume' holds 1e+300, which is out of range"},
        {"number past a double", "{\"volume\": 1e999}", "number overflow parsing '1e999'"},
        {"key twice", "{\"volume\": 1, \"volume\": 2}", "key 'volume' appears twice"},
        {"nested too deep", "{\"a\": " + std::string(200, '[') + std::string(200, ']') + "}", "nested deeper than"},
        {"bad UTF-8", "{\"language\": \"Espa\xf1ol\"}", "UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder in each round, so exactly one aside copy can be expected below.
        TestFolder folder;
        const auto file = folder / "settings.json";
        writeFile(file, c.bytes);

        LogCapture log;
        SettingsStore store(file);

        // One line has to carry everything: the file, the problem and the place the copy went to.
        ASSERT_EQ(log.lines().size(), 1u);
        const LogLine& line = log.lines()[0];
        EXPECT_EQ(line.level, LogLevel::Warning);
        EXPECT_NE(line.text.find(file.string() + " is corrupt"), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(c.problem), std::string::npos) << line.text;

        // The file is moved, not copied: its old name must be free afterwards.
        EXPECT_FALSE(std::filesystem::exists(file));
        const auto aside = asideCopies(folder.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readFile(aside[0]), c.bytes);  // kept byte for byte
        EXPECT_NE(line.text.find(aside[0].string()), std::string::npos) << line.text;

        EXPECT_FALSE(store.hasKey("Dificil"));
        EXPECT_EQ(store.getInt("Dificil", 0), 0);
        // After the move the store must remain usable, and a save must produce a file that loads
        // again.
        store.setInt("Dificil", 1);
        ASSERT_TRUE(store.save());
        EXPECT_EQ(SettingsStore(file).getInt("Dificil", 0), 1);
    }
}

TEST(SettingsStore, RepeatedCorruptionNeverOverwritesAnEarlierCopy) {
    TestFolder folder;
    const auto file = folder / "settings.json";
    // Building the store is what moves the file aside, so each round writes to a free name. The
    // rounds follow each other quickly, which puts the choice of distinct copy names to the test.
    for (const char* bytes : {"first {", "second {", "third {"}) {
        writeFile(file, bytes);
        LogCapture log;
        SettingsStore store(file);
    }
    std::set<std::string> contents;
    for (const auto& copy : asideCopies(folder.path())) contents.insert(readFile(copy));
    // Comparing contents as a set leaves the names and directory order out of it; an overwritten
    // copy would show up as a missing entry.
    EXPECT_EQ(contents, (std::set<std::string>{"first {", "second {", "third {"}));
}

TEST(SettingsStore, SaveIntoReadOnlyFolderFailsLoudlyAndKeepsValues) {
    TestFolder folder;
    const auto file = folder / "settings.json";
    SettingsStore store(file);
    store.setInt("Dificil", 1);
    ASSERT_TRUE(store.save());
    // Holds the file with Dificil at 1, to prove later that the failed save left it untouched.
    const std::string before = readFile(file);

    store.setInt("Dificil", 3);
    store.setFloat("volume", 0.25f);
    {
        // The inner scope ends the write protection before the second save, and before TestFolder
        // has to delete the folder.
        test::ReadOnlyFolder readOnly(folder.path());
        LogCapture log;
        EXPECT_FALSE(store.save());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find("SettingsStore: cannot save " + file.string()), std::string::npos)
            << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find("Permission denied"), std::string::npos) << log.lines()[0].text;
    }
    EXPECT_EQ(readFile(file), before);
    // A failed save must not roll back memory: 3 and 0.25 are still there although the file says
    // 1.
    EXPECT_EQ(store.getInt("Dificil", 0), 3);
    EXPECT_EQ(store.getFloat("volume", 0.0f), 0.25f);

    // Once the folder is writable again, nothing was lost.
    ASSERT_TRUE(store.save());
    EXPECT_EQ(SettingsStore(file).getInt("Dificil", 0), 3);
}

TEST(SettingsStore, RefusesValuesTheFileCannotHold) {
    TestFolder folder;
    SettingsStore store(folder / "settings.json");
    // Good values go in first, so the checks can tell a refused write, which leaves the old value,
    // from one that clears the key.
    store.setFloat("volume", 0.5f);
    store.setString("language", "English");

    LogCapture log;
    store.setFloat("volume", std::numeric_limits<float>::quiet_NaN());
    store.setFloat("volume", std::numeric_limits<float>::infinity());
    const char* const notUtf8[] = {
        "Espa\xf1ol",        // Latin-1, not UTF-8
        "\xc0\xaf",          // overlong form of '/'
        "\xed\xa0\x80",      // a surrogate half
        "\xe2\x82",          // cut off inside a character
        "\xf4\x90\x80\x80",  // past U+10FFFF
        "\x80",              // stray continuation byte
    };
    for (const char* text : notUtf8) store.setString("language", text);
    store.setString("bad\xffkey", "text");
    // Two floats, six texts and one key make nine refusals.
    EXPECT_EQ(log.count("SettingsStore: refused"), 9);
    EXPECT_EQ(store.getFloat("volume"), 0.5f);
    EXPECT_EQ(store.getString("language"), "English");
    EXPECT_FALSE(store.hasKey("bad\xffkey"));

    store.setString("language", "日本語 \xf0\x9f\x95\xaf\xef\xb8\x8f");  // three-byte and four-byte characters
    // Still nine: valid text with longer characters must not be refused along with the broken
    // sequences.
    EXPECT_EQ(log.count("SettingsStore: refused"), 9);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(SettingsStore(store.path()).getString("language"), "日本語 \xf0\x9f\x95\xaf\xef\xb8\x8f");
}

// Sets or clears an environment variable for the scope of one test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string at once, because the pointer from getenv may stop being valid when
        // setenv or unsetenv changes the variable.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        // A variable that was unset before is removed again rather than left empty.
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Just the pointer is kept, so the name must outlive the object; the test passes string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SettingsStore, DefaultLocationFollowsXdgConfigHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    };
    const Case cases[] = {
        {"/srv/cfg", "/srv/cfg/duskhouse/settings.json"},
        {std::nullopt, "/home/ana/.config/duskhouse/settings.json"},
        {"", "/home/ana/.config/duskhouse/settings.json"},
        {"relative/cfg", "/home/ana/.config/duskhouse/settings.json"},  // not absolute: ignored
    };
    // Fixes HOME for all the cases, so the expected fallback paths do not depend on who runs the
    // test.
    ScopedEnv home("HOME", "/home/ana");
    for (const Case& c : cases) {
        // Destroyed at the end of each round, which restores the outer value before the next case
        // sets its own.
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(SettingsStore::defaultLocation(), std::filesystem::path(c.expected)) << c.xdg.value_or("(unset)");
    }
}

} // namespace
} // namespace dusk
