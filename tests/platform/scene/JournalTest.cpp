/*
 * Checks that the journal writes each event as one JSON line stamped with game time and frame
 * number, that a listener hears events while it is registered, and that a failed open names the
 * path.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/scene/GameEvents.h"
#include "platform/scene/Journal.h"
#include "platform/scene/Time.h"
#include "support/TempDir.h"

namespace {

TEST(JournalTest, EventsGoToTheFileALineEachWithTimeFrameAndFieldsInOrder) {
    dusk::Time time;
    // Brings the clock to time 0.25 and frame 1. The second beginFrame adds another 0.25, hence
    // 0.5 and frame 2 in the second line.
    time.beginFrame(0.25f);
    dusk::Journal journal(time);
    EXPECT_FALSE(journal.recording()) << "with no file and no listener nothing is kept";
    // Raised before open, so "Mug" must not turn up in the file.
    dusk::events::itemTaken(journal, "Mug");

    const auto file = dusk::test::tempDir("journal") / "events.jsonl";
    std::string error;
    ASSERT_TRUE(journal.open(file, error)) << error;
    std::vector<std::string> heard;
    const int id = journal.listen([&](const dusk::Journal::Event& e) { heard.push_back(e.at("event")); });
    dusk::events::itemUsed(journal, "RustyKey", "Cupboard");
    // Removed before the second event: heard keeps one name while the file gets both lines.
    journal.stopListening(id);
    time.beginFrame(0.25f);
    dusk::events::sceneLoaded(journal, "escenaDark");

    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "{\"t\":0.25,\"frame\":1,\"event\":\"item_used\",\"item\":\"RustyKey\",\"target\":\"Cupboard\"}\n"
              "{\"t\":0.5,\"frame\":2,\"event\":\"scene_loaded\",\"scene\":\"escenaDark\"}\n");
    EXPECT_EQ(heard, std::vector<std::string>{"item_used"});
}

TEST(JournalTest, AJournalThatCannotBeWrittenSaysWhere) {
    dusk::Time time;
    dusk::Journal journal(time);
    std::string error;
    // A directory cannot be opened as a file for writing, so open is sure to fail.
    const auto folder = dusk::test::tempDir("journal-folder");
    EXPECT_FALSE(journal.open(folder, error));
    EXPECT_EQ(error, "cannot write the journal '" + folder.string() + "'");
}

} // namespace
