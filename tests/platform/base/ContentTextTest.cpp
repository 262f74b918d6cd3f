/*
 * Checks the shipped term tables themselves rather than made-up ones. They are loaded twice: once
 * through Localization, which must log nothing and list exactly English and Spanish, and then one
 * by one through TermTable, so that their keys can be compared with English in both directions.
 */
#include "platform/base/Localization.h"
#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"
#include "platform/base/TermTable.h"
#include "platform/base/TestFolder.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

const std::filesystem::path kTextFolder = std::filesystem::path(DUSK_CONTENT_DIR) / "text";

// The game's own term tables: every language loads cleanly and offers the
// same terms, so switching language never turns a label into its key.
TEST(ContentText, EveryLanguageLoadsWithTheSameTerms) {
    test::TestFolder folder;
    SettingsStore settings(folder / "settings.json");
    // Must exist before Localization is built, since loading happens in that constructor.
    LogCapture log;
    Localization texts(kTextFolder, settings);
    // The streamed text is evaluated only when the check fails, so lines()[0] is not read from an
    // empty log.
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
    ASSERT_EQ(texts.languages(), (std::vector<std::string>{"English", "Spanish"}));

    TermTable english, other;
    std::string error;
    ASSERT_TRUE(TermTable::load(kTextFolder / "English.json", english, error)) << error;
    for (const std::string& language : texts.languages()) {
        ASSERT_TRUE(TermTable::load(kTextFolder / (language + ".json"), other, error)) << error;
        for (const auto& [term, text] : english.terms) {
            EXPECT_TRUE(other.terms.contains(term)) << language << " lacks '" << term << "'";
        }
        for (const auto& [term, text] : other.terms) {
            EXPECT_TRUE(english.terms.contains(term)) << "English lacks '" << term << "' of " << language;
            EXPECT_FALSE(text.empty()) << language << " '" << term << "'";
        }
    }
}

} // namespace
} // namespace dusk
