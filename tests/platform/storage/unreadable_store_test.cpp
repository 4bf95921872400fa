// Unreadable stores are kept beside the new one (or left alone), never overwritten.
// Each case opens the store in a child process that is not root, so permissions apply.

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/storage/settings_store.h"
#include "store_files.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace lt {
namespace {

namespace fs = std::filesystem;
using test::Fingerprint;
using test::Listing;
using test::MakeStore;
using test::ReadFile;
using test::WriteFile;

// Each case plants something unreadable where a store is expected, opens it, and compares what is
// reported and what is on disk with what was there before. The table pairs a way of preparing the
// file with permissions and an expected reason, and the parameterized test runs the open in a
// child process and checks its output lines. The StoreRecovery tests open the store in this
// process instead and read the errors through LogCapture. In both, the bytes to be kept must be
// recorded before the store is opened.
std::string Garbage(const std::string& tag) {
    std::string bytes;
    while (bytes.size() < 4096) bytes += tag + " is not a settings store\n";
    // Whole lines are added until 4096 bytes are reached, so the size depends on the tag:
    // "garbage" gives 128 lines of 32 bytes, exactly 4096, while "first" gives 137 lines of 30, or
    // 4110. The tag lets a test tell which file's bytes it found.
    return bytes;
}

// Goes through SQLite itself, so the file is a valid database and only its tables are wrong for a
// settings store.
void MakeSqliteDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closed before returning, so no connection holds the file when the test fingerprints and
    // moves it.
    sqlite3_close(db);
}

// folderWritable picks which of the two outcomes the test expects; locked only changes the file's
// permissions and how its bytes are read back afterwards.
struct UnreadableCase {
    const char* name;
    void (*prepare)(const fs::path& file);
    bool locked;          // the file's owner may neither read nor write it
    bool folderWritable;  // the file's owner may rename files in its folder
    const char* reason;   // expected inside "unreadable (...)"
};

const UnreadableCase kUnreadableCases[] = {
    {"GarbageBytes", [](const fs::path& f) { WriteFile(f, Garbage("garbage")); }, false, true, "file is not a database"},
    {"TruncatedHeader",
     [](const fs::path& f) {
         MakeStore(f, 1);
         // Sixty bytes is less than the 100-byte header that starts an SQLite file.
         fs::resize_file(f, 60);
     },
     false, true, "malformed"},
    {"TruncatedBody",
     [](const fs::path& f) {
         MakeStore(f, 300);
         // SQLite pages are at least 512 bytes, so half the file still holds the whole header; the
         // loss is at the end.
         fs::resize_file(f, fs::file_size(f) / 2);
     },
     false, true, "malformed"},
    {"OtherProgramsDatabase",
     [](const fs::path& f) { MakeSqliteDatabase(f, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);"); },
     false, true, "not a settings store"},
    {"SettingsTableOfAnotherShape",
     [](const fs::path& f) { MakeSqliteDatabase(f, "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER); INSERT INTO settings VALUES('probe', 99);"); },
     false, true, "not a settings store"},
    {"FolderInItsPlace",
     [](const fs::path& f) {
         fs::create_directory(f);
         WriteFile(f / "inside.txt", "kept");
     },
     false, true, "not a regular file"},
    {"NoPermission",
     [](const fs::path& f) { MakeStore(f, 1); }, true, true, "Permission denied"},
    {"NoPermissionAndFolderReadOnly",
     [](const fs::path& f) { MakeStore(f, 1); }, true, false, "Permission denied"},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class UnreadableStore : public testing::TestWithParam<UnreadableCase> {};

// The size test must come first: with a longer tail the unsigned subtraction would wrap around and
// compare would throw.
bool EndsWith(const std::string& s, const std::string& tail) { return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0; }

TEST_P(UnreadableStore, IsKeptAndTheStoreStartsWithDefaults) {
    const UnreadableCase& c = GetParam();
    test::TempDir dir;
    const fs::path file = dir / "settings.db";
    c.prepare(file);
    // Taken while the file can still be read; the permissions change below.
    const std::string before = Fingerprint(file);
    const std::vector<std::string> listing = Listing(dir.Path());
    test::GiveToChild(dir.Path().string());
    if (c.locked) fs::permissions(file, fs::perms::none);
    // Read and execute let the child list the folder and reach the file, but not rename or create
    // anything in it.
    fs::permissions(dir.Path(), c.folderWritable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_exec);
    const std::vector<std::string> lines = test::OpenAsPlayer(file);
    fs::permissions(dir.Path(), fs::perms::owner_all);

    ASSERT_EQ(lines.size(), 2u) << testing::PrintToString(lines);  // the outcome and exactly one error line
    const std::string& error = lines[1];
    EXPECT_TRUE(error.starts_with("storage: " + file.string() + ": unreadable (")) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;

    if (c.folderWritable) {
        fs::path aside = file;
        aside += ".unreadable-1";
        // A store on disk (memory=0) that lacks "probe" (-1), accepts a write and then reads 5.
        EXPECT_EQ(lines[0], "memory=0 probe=-1 set=1 then=5");
        EXPECT_TRUE(EndsWith(error, "); moved aside to " + aside.string() + "; starting with defaults")) << error;
        // A rename keeps the file's mode, so the moved file is still closed to its owner until
        // read permission is added.
        if (c.locked) fs::permissions(aside, fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(Fingerprint(aside), before);
        test::LogCapture log;
        EXPECT_EQ(SettingsStore::Open(file)->GetInt("probe"), 5);  // the new store took the write
        // A second open without errors shows that the replacement is itself a readable store.
        EXPECT_TRUE(log.Errors().empty());
    } else {
        EXPECT_EQ(lines[0], "memory=1 probe=-1 set=1 then=5");
        EXPECT_TRUE(EndsWith(error, "); cannot move it aside (Permission denied); going on in memory with defaults")) << error;
        EXPECT_EQ(Listing(dir.Path()), listing);  // nothing written beside it either
        if (c.locked) fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(Fingerprint(file), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableStore, testing::ValuesIn(kUnreadableCases),
                         [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

TEST(StoreRecovery, LaterMoveNeverReplacesAnEarlierOne) {
    test::TempDir dir;
    const fs::path file = dir / "settings.db";
    test::LogCapture log;
    WriteFile(file, Garbage("first"));
    // The returned pointer is dropped at the end of the statement, so the store is closed before
    // garbage overwrites its file again.
    SettingsStore::Open(file)->SetInt("fresh", 1);
    WriteFile(file, Garbage("second"));
    SettingsStore::Open(file);
    EXPECT_EQ(ReadFile(dir / "settings.db.unreadable-1"), Garbage("first"));
    EXPECT_EQ(ReadFile(dir / "settings.db.unreadable-2"), Garbage("second"));
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_NE(log.Errors()[1].find("moved aside to " + (dir / "settings.db.unreadable-2").string()), std::string::npos);
}

TEST(StoreRecovery, LeftOverWalGoesAsideWithItsStore) {
    test::TempDir dir;
    const fs::path file = dir / "settings.db";
    const fs::path wal = dir / "settings.db-wal";
    MakeStore(file, 300);
    std::string walBytes;
    {
        auto store = SettingsStore::Open(file);
        store->SetInt("probe", 1);
        // Read while the store is open, because SQLite normally removes the log when the last
        // connection closes. It is written back next to the garbage below.
        walBytes = ReadFile(wal);  // the last change only, as a killed process would leave it
    }
    WriteFile(file, Garbage("main"));
    WriteFile(wal, walBytes);
    test::LogCapture log;
    auto store = SettingsStore::Open(file);
    // Two files move, but only one line is logged.
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_FALSE(store->HasKey("probe"));
    EXPECT_TRUE(store->SetInt("probe", 5));
    EXPECT_TRUE(ReadFile(dir / "settings.db.unreadable-1") == Garbage("main"));
    EXPECT_TRUE(ReadFile(dir / "settings.db.unreadable-1-wal") == walBytes);
    // Closes the store, so the next open has to read the value from disk.
    store.reset();
    EXPECT_EQ(SettingsStore::Open(file)->GetInt("probe"), 5);  // the old log was not replayed into the new store
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(StoreRecovery, MissingFolderRunsInMemoryAndCreatesNothing) {
    test::TempDir dir;
    const fs::path file = dir / "absent" / "settings.db";
    test::LogCapture log;
    auto store = SettingsStore::Open(file);
    EXPECT_TRUE(store->InMemory());
    // Writes still succeed in memory, so callers need no special path when the folder is absent.
    EXPECT_TRUE(store->SetInt("a", 1));
    EXPECT_EQ(store->GetInt("a"), 1);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Errors()[0].starts_with("storage: " + file.string() + ": cannot create (")) << log.Errors()[0];
    EXPECT_FALSE(fs::exists(dir / "absent"));
}

}  // namespace
}  // namespace lt
