// A store that can be read but not written is read, with one line saying progress will not be
// saved, and left exactly as it was; a store that holds nothing says so.
// The unwritable cases open the store in a child process that is not root, so permissions apply.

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

fs::path WithSuffix(const fs::path& file, const char* suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

/// A store whose last write ("probe" = 42) is still in its journal, as a killed game leaves it.
void MakeStoreWithJournalLeft(const fs::path& file) {
    test::MakeStore(file, 1);
    const fs::path copy = file.parent_path() / "copy";
    fs::create_directory(copy);
    {
        auto store = SettingsStore::Open(file);
        store->SetInt("probe", 42);
        for (const char* suffix : {"", "-wal", "-shm"}) fs::copy_file(WithSuffix(file, suffix), copy / WithSuffix(file.filename(), suffix));
    }
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::copy_file(copy / WithSuffix(file.filename(), suffix), WithSuffix(file, suffix), fs::copy_options::overwrite_existing);
    fs::remove_all(copy);
}

struct UnwritableCase {
    const char* name;
    void (*prepare)(const fs::path& file);
    bool fileWritable;
    bool folderWritable;
    int probe;       // what the store reads for "probe" (-1: absent)
    bool empty;      // the line says it holds no settings
    const char* fileName = "settings.db";
};

const UnwritableCase kUnwritableCases[] = {
    {"ReadOnlyFile", [](const fs::path& f) { test::MakeStore(f, 1); }, false, true, 99, false},
    {"ReadOnlyFolder", [](const fs::path& f) { test::MakeStore(f, 1); }, true, false, 99, false},
    {"ReadOnlyFolderAndFile", [](const fs::path& f) { test::MakeStore(f, 300); }, false, false, 99, false},
    {"ReadOnlyFolderWithJournalLeft", MakeStoreWithJournalLeft, false, false, 42, false},
    {"EmptyFileInReadOnlyFolder", [](const fs::path& f) { test::WriteFile(f, ""); }, true, false, -1, true},
    {"NameThatMeansSomethingInAnAddress", [](const fs::path& f) { test::MakeStore(f, 1); }, false, false, 99, false,
     "set?mode=rw&x=%41 #1.db"},
};

void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }

class UnwritableStore : public testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableStore, IsReadIntoMemoryWithOneLineAndLeftAsItWas) {
    const UnwritableCase& c = GetParam();
    test::TempDir dir;
    const fs::path file = dir / c.fileName;
    c.prepare(file);
    const std::string before = test::Fingerprint(file) + test::Fingerprint(WithSuffix(file, "-wal"));
    const std::vector<std::string> listing = test::Listing(dir.Path());
    test::GiveToChild(dir.Path().string());
    const fs::perms readOnly = fs::perms::owner_read;
    for (const char* suffix : {"", "-wal", "-shm"})
        if (!c.fileWritable && fs::exists(WithSuffix(file, suffix))) fs::permissions(WithSuffix(file, suffix), readOnly);
    fs::permissions(dir.Path(), c.folderWritable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_exec);
    const std::vector<std::string> lines = test::OpenAsPlayer(file);
    fs::permissions(dir.Path(), fs::perms::owner_all);

    ASSERT_EQ(lines.size(), 2u) << testing::PrintToString(lines);  // the outcome and exactly one error line
    EXPECT_EQ(lines[0], "memory=1 probe=" + std::to_string(c.probe) + " set=1 then=5");
    const std::string& error = lines[1];
    const std::string says = c.empty ? ": holds no settings and cannot be written (" : ": cannot be written (";
    EXPECT_TRUE(error.starts_with("storage: " + file.string() + says)) << error;
    EXPECT_TRUE(error.ends_with(c.empty ? "; starting with defaults, but progress will not be saved"
                                        : "; its settings are read, but progress will not be saved"))
        << error;

    EXPECT_EQ(test::Listing(dir.Path()), listing);  // nothing moved aside, nothing written beside it
    for (const char* suffix : {"", "-wal", "-shm"})
        if (fs::exists(WithSuffix(file, suffix))) fs::permissions(WithSuffix(file, suffix), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(test::Fingerprint(file) + test::Fingerprint(WithSuffix(file, "-wal")), before);
    test::LogCapture log;
    EXPECT_EQ(SettingsStore::Open(file)->GetInt("probe", -1), c.probe);  // the write stayed in memory
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableStore, testing::ValuesIn(kUnwritableCases),
                         [](const testing::TestParamInfo<UnwritableCase>& info) { return info.param.name; });

TEST(EmptyStore, TruncatedFileStartsWithDefaultsAndSaysSo) {
    test::TempDir dir;
    const fs::path file = dir / "settings.db";
    test::LogCapture log;
    test::MakeStore(file, 1);
    fs::resize_file(file, 0);
    {
        auto store = SettingsStore::Open(file);
        EXPECT_FALSE(store->InMemory());
        EXPECT_EQ(store->GetInt("probe", -1), -1);
        EXPECT_TRUE(store->SetInt("probe", 5));
    }
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "storage: " + file.string() + ": holds no settings (an empty or truncated file); starting with defaults");
    EXPECT_EQ(SettingsStore::Open(file)->GetInt("probe", -1), 5);
    EXPECT_EQ(log.Errors().size(), 1u);  // a store made new says nothing, on creation or after
}

}  // namespace
}  // namespace lt
