/*
 * Exercises Localization against two small term files written into a folder of the test's own,
 * together with a settings store that starts without a file. A test builds its Localization from
 * those, then checks translations, the language kept in the store, the calls made to listeners and
 * the exact log lines. Several tests build a second Localization or SettingsStore over the same
 * data to see what a later start would find.
 */
#include "platform/base/Localization.h"
#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"
#include "platform/base/TestFolder.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

using test::writeFile;

// English has 'Open' and Spanish does not; the missing-term test relies on that gap.
const char* const kEnglish = R"({ "language": "English",
  "terms": { "gameday": "Day", "notHide": "It knows where you are.", "Open": "Open" } })";
const char* const kSpanish = R"({ "language": "Spanish",
  "terms": { "gameday": "Día", "notHide": "Sabe dónde estás." } })";

// Each test gets a fresh instance, so files and settings written by one test do not reach the
// next.
class LocalizationTest : public testing::Test {
protected:
    LocalizationTest() {
        // writeFile opens the file without creating parent folders, so the text folder has to be
        // there first.
        std::filesystem::create_directories(texts());
        writeFile(texts() / "English.json", kEnglish);
        writeFile(texts() / "Spanish.json", kSpanish);
    }
    std::filesystem::path texts() const { return folder_ / "text"; }
    std::filesystem::path settingsFile() const { return folder_ / "settings.json"; }

    // Declared before settings_ because members are initialised in order of declaration, and the
    // initialiser of settings_ calls settingsFile(), which reads folder_.
    test::TestFolder folder_;
    SettingsStore settings_{settingsFile()};
};

TEST_F(LocalizationTest, TranslatesInTheStoredLanguage) {
    {
        Localization english(texts(), settings_);
        EXPECT_EQ(english.language(), "English");  // nothing stored yet
        EXPECT_EQ(english.translate("gameday"), "Day");
        EXPECT_EQ(english.languages(), (std::vector<std::string>{"English", "Spanish"}));
    }
    // Set in memory and not saved: the second Localization sees it because it is given the same
    // store object.
    settings_.setString("language", "Spanish");
    Localization spanish(texts(), settings_);
    EXPECT_EQ(spanish.language(), "Spanish");
    EXPECT_EQ(spanish.translate("gameday"), "Día");
    EXPECT_EQ(spanish.translate("notHide"), "Sabe dónde estás.");
}

TEST_F(LocalizationTest, MissingTermShowsItsKeyAndIsLoggedOncePerLanguage) {
    Localization l10n(texts(), settings_);
    LogCapture log;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(l10n.translate("paso6"), "paso6");
    EXPECT_EQ(l10n.translate(""), "");  // a text left unset is not a missing term
    EXPECT_FALSE(l10n.hasTerm("paso6"));
    EXPECT_EQ(log.count("Localization: missing term 'paso6' in English"), 1);
    EXPECT_EQ(log.count("Localization: missing term '' in English"), 0);
    // Three lookups of 'paso6' and one of the empty key leave a single line in total.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);

    // A term one language lacks is reported for that language too.
    ASSERT_TRUE(l10n.setLanguage("Spanish"));
    EXPECT_EQ(l10n.translate("Open"), "Open");
    EXPECT_EQ(l10n.translate("Open"), "Open");
    EXPECT_EQ(l10n.translate("paso6"), "paso6");
    EXPECT_EQ(log.count("Localization: missing term 'Open' in Spanish"), 1);
    // Without the language in the searched text, the count takes in both reports of 'paso6': one
    // from English above and one from Spanish.
    EXPECT_EQ(log.count("Localization: missing term 'paso6'"), 2);
}

TEST_F(LocalizationTest, SwitchingLanguageStoresItAndTellsListeners) {
    Localization l10n(texts(), settings_);
    std::vector<std::string> heard;
    // The id is kept because removal further down goes by id; the second listener's id is dropped,
    // as it stays registered to the end.
    const auto first = l10n.addLanguageListener([&](const std::string& name) { heard.push_back("first:" + name); });
    l10n.addLanguageListener([&](const std::string& name) { heard.push_back("second:" + name); });

    ASSERT_TRUE(l10n.setLanguage("Spanish"));
    EXPECT_EQ(l10n.translate("gameday"), "Día");
    EXPECT_EQ(heard, (std::vector<std::string>{"first:Spanish", "second:Spanish"}));
    // Stored and saved: the next start comes up in Spanish.
    EXPECT_EQ(SettingsStore(settingsFile()).getString("language"), "Spanish");

    heard.clear();
    EXPECT_TRUE(l10n.setLanguage("Spanish"));  // no change, no news
    EXPECT_TRUE(heard.empty());

    // Started after the successful switches, so it holds just what the refused language produces.
    LogCapture log;
    EXPECT_FALSE(l10n.setLanguage("Klingon"));
    EXPECT_EQ(log.count("Localization: unknown language 'Klingon'; keeping Spanish"), 1);
    EXPECT_EQ(l10n.language(), "Spanish");
    EXPECT_EQ(l10n.translate("gameday"), "Día");
    EXPECT_TRUE(heard.empty());

    l10n.removeLanguageListener(first);
    ASSERT_TRUE(l10n.setLanguage("English"));
    // heard was still empty after the refused switch, so this one entry proves both that the first
    // listener is gone and that the second still hears.
    EXPECT_EQ(heard, (std::vector<std::string>{"second:English"}));
}

TEST_F(LocalizationTest, ListenerMayRemoveItselfOrAnotherDuringTheCall) {
    Localization l10n(texts(), settings_);
    int calls[3] = {0, 0, 0};
    // Captured by reference, so when a listener runs it sees the id stored after its own
    // registration, and ids[2] is readable from the second lambda although it is filled later.
    Localization::ListenerId ids[3] = {};
    ids[0] = l10n.addLanguageListener([&](const std::string&) { ++calls[0]; l10n.removeLanguageListener(ids[0]); });
    ids[1] = l10n.addLanguageListener([&](const std::string&) { ++calls[1]; l10n.removeLanguageListener(ids[2]); });
    ids[2] = l10n.addLanguageListener([&](const std::string&) { ++calls[2]; });

    // The first switch runs listener 0, which removes itself, then listener 1, which removes
    // listener 2 before its turn. The second switch runs listener 1 alone, which removes the
    // already removed id again. That gives 1, 2 and 0 calls.
    l10n.setLanguage("Spanish");
    l10n.setLanguage("English");
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], 2);
    EXPECT_EQ(calls[2], 0);  // removed before its turn came
}

TEST_F(LocalizationTest, BrokenFileIsNamedWithThePlaceAndTheOthersStillLoad) {
    struct Case {
        const char* name;
        const char* bytes;
        const char* place;
    };
    const Case cases[] = {
        {"cut off", "{ \"language\": \"Spanish\",\n  \"terms\": { \"gameday\": \"Día\",\n", "line 3, column 1"},
        {"missing comma", "{ \"language\": \"Spanish\"\n  \"terms\": {} }", "line 2, column 9"},
        {"text not a string", R"({ "language": "Spanish", "terms": { "gameday": "Día", "notHide": 5 } })",
         "term 'notHide' must be a string, not number"},
        {"term twice", R"({ "language": "Spanish", "terms": { "gameday": "Día", "gameday": "Jornada" } })",
         "key 'gameday' appears twice"},
        {"wrong language name", R"({ "language": "Castellano", "terms": {} })",
         "\"language\" is 'Castellano' but the file is named for 'Spanish'"},
        {"unknown member", R"({ "language": "Spanish", "term": {} })", "unknown key 'term'"},
        {"number past a double", R"({ "language": "Spanish", "terms": { "gameday": 1e999 } })",
         "number overflow parsing '1e999'"},
        {"no terms", R"({ "language": "Spanish" })", "\"terms\" must be an object"},
        {"no language", R"({ "terms": {} })", "\"language\" must be a string"},
        {"list at top", R"([ "Spanish" ])", "top level must be an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(texts() / "Spanish.json", c.bytes);
        // Set again in each round, so the fallback check does not depend on what the previous
        // round left in the store.
        settings_.setString("language", "Spanish");

        LogCapture log;
        Localization l10n(texts(), settings_);
        const std::string expected = "Localization: " + (texts() / "Spanish.json").string() + ": ";
        // At least one line, not exactly one, because the notice about the unavailable stored
        // language is logged as well.
        ASSERT_GE(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        // rfind with position 0 can match only at the start, so this tests that the line begins
        // with the file's path.
        EXPECT_EQ(log.lines()[0].text.rfind(expected, 0), 0u) << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find(c.place), std::string::npos) << log.lines()[0].text;

        EXPECT_EQ(l10n.languages(), std::vector<std::string>{"English"});
        EXPECT_TRUE(log.contains("Localization: stored language 'Spanish' is not available; using English"));
        EXPECT_EQ(l10n.translate("gameday"), "Day");
    }
}

TEST_F(LocalizationTest, MissingFolderIsAnErrorAndEveryTermShowsAsItsKey) {
    const auto absent = folder_.path() / "no such folder";
    LogCapture log;
    Localization l10n(absent, settings_);
    EXPECT_EQ(log.count("Localization: cannot read the text folder " + absent.string()), 1);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(l10n.languages().empty());
    // The language name still reads English although no table was loaded and the list of languages
    // is empty.
    EXPECT_EQ(l10n.language(), "English");
    EXPECT_EQ(l10n.translate("gameday"), "gameday");
    EXPECT_FALSE(l10n.setLanguage("Spanish"));
}

} // namespace
} // namespace dusk
