// `lifetrail events` prints the journal as it was recorded, oldest first.

#include <gtest/gtest.h>

#include <sstream>

#include "data_folder.h"
#include "events_command.h"
#include "platform/sdk/event_journal.h"
#include "platform/storage/settings_store.h"
#include "support/temp_dir.h"

namespace lt::app {
namespace {

// Records events in a temporary data folder and checks what PrintRecordedEvents writes for it: the
// order, the number of lines and the consent line that leads once a settings store exists. The
// last test covers how the data folder itself is chosen.
TEST(EventsCommand, PrintsEveryRecordedLineOldestFirst) {
    test::TempDir data;
    EventJournal journal(EventJournalFile(data.Path()));
    ASSERT_TRUE(journal.Record(1.0, "analytics", "first", {{"level", std::int64_t{3}}}));
    ASSERT_TRUE(journal.Record(2.0, "progression", "second"));
    std::ostringstream out;
    EXPECT_EQ(PrintRecordedEvents(data.Path(), out), 0);
    std::string text = out.str();
    EXPECT_NE(text.find("\"first\""), std::string::npos);
    EXPECT_LT(text.find("\"first\""), text.find("\"second\""));
    // Two events make two lines; no settings were stored here, so no consent line is added.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

TEST(EventsCommand, AnEmptyDataFolderPrintsNothing) {
    test::TempDir data;
    std::ostringstream out;
    EXPECT_EQ(PrintRecordedEvents(data.Path(), out), 0);
    EXPECT_TRUE(out.str().empty());
}

TEST(EventsCommand, TheConsentStateComesFirstWhenTheFolderHasStoredSettings) {
    test::TempDir data;
    // Opening the store is enough for the consent line to appear, and with no answer stored it
    // reads "unanswered".
    SettingsStore::Open(data / "settings.db");
    std::ostringstream unanswered;
    PrintRecordedEvents(data.Path(), unanswered);
    EXPECT_EQ(unanswered.str(), "consent: unanswered\n");
    {
        // The inner scope lets go of the store before the command reads the same folder.
        auto store = SettingsStore::Open(data / "settings.db");
        store->SetInt("ConsentAnswered", 1);
        store->SetInt("ConsentAnalytics", 0);
        store->SetInt("ConsentPersonalisedAds", 1);
    }
    EventJournal journal(EventJournalFile(data.Path()));
    ASSERT_TRUE(journal.Record(1.0, "ads", "show"));
    std::ostringstream out;
    PrintRecordedEvents(data.Path(), out);
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')), "consent: analytics off, personalised ads on");
    const std::string text = out.str();
    // One consent line and one event.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

TEST(DataFolder, CommandLineWinsOverTheEnvironment) {
    EXPECT_EQ(ResolveDataFolder("/tmp/x"), std::filesystem::path("/tmp/x"));
    // Only the last folder name is compared, because what comes before it depends on the machine.
    EXPECT_EQ(ResolveDataFolder("").filename(), "lifetrail");
}

}  // namespace
}  // namespace lt::app
