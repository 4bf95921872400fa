// Writes are on disk when the set returns: a writer killed mid-stream loses nothing it
// acknowledged, and a write that fails loses nothing else.

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "child_process.h"
#include "platform/storage/settings_store.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

extern char** environ;

namespace lt {
namespace {

struct Acknowledged {
    std::string type, value;
};

TEST(StorageDurability, KilledWriterLosesNoAcknowledgedValue) {
    test::TempDir dir;
    const std::string file = (dir / "settings.db").string();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const char* argv[] = {STORAGE_WRITER, file.c_str(), "100000", nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, STORAGE_WRITER, &actions, nullptr, const_cast<char**>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);

    // Kill after a while, then take in whatever was acknowledged before the kill landed.
    constexpr int kAcksBeforeKill = 300;
    std::map<std::string, Acknowledged> acked;
    std::string pending;
    int lines = 0;
    bool killed = false;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            std::istringstream line(pending.substr(0, end));
            std::string key;
            Acknowledged ack;
            line >> key >> ack.type >> ack.value;
            acked[key] = ack;
            ++lines;
        }
        if (!killed && lines >= kAcksBeforeKill) killed = kill(pid, SIGKILL) == 0;
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer finished before it was killed";

    test::LogCapture log;
    auto store = SettingsStore::Open(file);
    for (const auto& [key, ack] : acked) {
        if (ack.type == "int") EXPECT_EQ(std::to_string(store->GetInt(key, -1)), ack.value) << key;
        else EXPECT_EQ(store->GetString(key), ack.value) << key;
    }
    EXPECT_TRUE(log.Errors().empty());
}

/// Tries a new key and an overwrite of one read before (so that the store knows it), then tells
/// what the store answers: neither failed write may show.
std::string TryWrites(SettingsStore& store, const test::LogCapture& log) {
    store.GetInt("kept");
    const bool stored = store.SetString("big", std::string(256 * 1024, 'x'));
    const bool overwritten = store.SetInt("kept", 8);
    return "stored=" + std::to_string(stored) + " overwritten=" + std::to_string(overwritten) +
           " kept=" + std::to_string(store.GetInt("kept")) + " big=" + std::to_string(store.HasKey("big")) +
           " errors=" + std::to_string(log.Errors().size()) + "\n" + (log.Errors().empty() ? "" : log.Errors().front());
}

// Disk full: the file size limit stops the store's files from growing, as a full disk would
// (SQLite reports the refused write as an I/O error; a full disk reads "database or disk is full").
std::string FillDisk(const std::filesystem::path& file) {
    test::LogCapture log;
    auto store = SettingsStore::Open(file);
    store->SetInt("kept", 7);
    std::error_code ec;
    auto walSize = static_cast<rlim_t>(std::filesystem::file_size(file.string() + "-wal", ec));
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{walSize, walSize};
    setrlimit(RLIMIT_FSIZE, &limit);
    return TryWrites(*store, log);
}

// A write the disk refuses returns false with one line; the store keeps what it had.
TEST(StorageDurability, FailedWriteReturnsFalseLogsEachOnceAndLosesNothingElse) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "settings.db";
    test::GiveToChild(dir.Path().string());
    std::string out = test::RunInChild([&] { return FillDisk(file); });
    std::string first = out.substr(0, out.find('\n'));
    std::string error = out.substr(out.find('\n') + 1);
    EXPECT_EQ(first, "stored=0 overwritten=0 kept=7 big=0 errors=2") << out;
    EXPECT_TRUE(error.starts_with("storage: " + file.string() + ": cannot store 'big' (")) << error;
    EXPECT_NE(error.find("disk I/O error"), std::string::npos) << error;

    test::LogCapture log;
    auto store = SettingsStore::Open(file);
    EXPECT_EQ(store->GetInt("kept"), 7);
    EXPECT_FALSE(store->HasKey("big"));
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace lt
