// A launch killed with SIGKILL at random moments, again and again on one data folder, never
// loses a stored setting or an analytics event it acknowledged, and the next launch starts
// cleanly (the store opens without an error and nothing is moved aside).

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "platform/sdk/event_journal.h"
#include "platform/storage/settings_store.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

extern char** environ;

namespace lt {
namespace {

struct StoredValue {
    std::string type, value;
};

/// What the launches acknowledged so far.
struct Acknowledged {
    std::map<std::string, StoredValue> settings;  // the unique key of each round
    std::set<std::pair<long, long>> events;       // (launch, seq)
    long lastRound = -1;                          // this launch's last acknowledged round

    void Take(const std::string& line) {
        std::istringstream in(line);
        std::string what;
        in >> what;
        if (what == "event") {
            long launch = 0, seq = 0;
            in >> launch >> seq;
            events.emplace(launch, seq);
            return;
        }
        std::string key;
        StoredValue stored;
        in >> key >> stored.type;
        std::getline(in >> std::ws, stored.value);
        if (key == "lastRound") lastRound = std::stol(stored.value);
        else settings[key] = stored;
    }
};

struct Launch {
    pid_t pid = 0;
    int out = -1;  // the child's acknowledgements
};

Launch Start(const std::string& folder, int launch, long rounds) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const std::string launchText = std::to_string(launch), roundsText = std::to_string(rounds);
    const char* argv[] = {SESSION_CHILD, folder.c_str(), launchText.c_str(), roundsText.c_str(), nullptr};
    Launch child;
    EXPECT_EQ(posix_spawn(&child.pid, SESSION_CHILD, &actions, nullptr, const_cast<char**>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    child.out = fds[0];
    return child;
}

/// Reads acknowledgements until the child's output ends; kills it once `killAfter` lines are in
/// (after `delay`, so the kill lands anywhere in a call). Returns the child's wait status.
int Follow(const Launch& child, Acknowledged& acked, int killAfter, std::chrono::microseconds delay) {
    std::string pending;
    int lines = 0;
    char buffer[4096];
    for (ssize_t n; (n = read(child.out, buffer, sizeof buffer)) > 0;) {
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            acked.Take(pending.substr(0, end));
            if (++lines == killAfter) {
                std::this_thread::sleep_for(delay);
                kill(child.pid, SIGKILL);
            }
        }
    }
    close(child.out);
    int status = 0;
    waitpid(child.pid, &status, 0);
    return status;
}

/// Opens the folder as the next launch would and checks everything acknowledged is there.
void ExpectKept(const test::TempDir& data, const Acknowledged& acked, long storedRoundLimit) {
    test::LogCapture log;
    auto store = SettingsStore::Open(data / "settings.db");
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    for (const auto& [key, stored] : acked.settings) {
        const std::string found = stored.type == "int" ? std::to_string(store->GetInt(key, -1)) : store->GetString(key);
        EXPECT_EQ(found, stored.value) << key;
    }
    // A kill inside the next round's replacement may leave that round's value, never an older one.
    if (acked.lastRound >= 0) {
        const int lastRound = store->GetInt("lastRound", -1);
        EXPECT_GE(lastRound, acked.lastRound);
        EXPECT_LE(lastRound, std::min(acked.lastRound + 1, storedRoundLimit));
    }
    std::set<std::pair<long, long>> recorded;
    for (const RecordedEvent& event : ReadRecordedEvents(EventJournalFile(data.Path()))) {
        ASSERT_EQ(event.parameters.size(), 2u) << event.line;
        recorded.emplace(std::get<std::int64_t>(event.parameters[0].value), std::get<std::int64_t>(event.parameters[1].value));
    }
    for (const auto& event : acked.events)
        EXPECT_TRUE(recorded.count(event)) << "lost event of launch " << event.first << ", round " << event.second;
    EXPECT_TRUE(log.Errors().empty());
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".unreadable"), std::string::npos) << entry.path();
}

TEST(CrashSafety, KilledLaunchesLoseNothingAcknowledgedAndTheNextStartsCleanly) {
    constexpr int kKills = 30;
    constexpr long kEndless = 1'000'000;
    test::TempDir data;
    std::mt19937 random(20261223);  // fixed, so a failure repeats with the same kill points
    std::uniform_int_distribution<int> killAfter(1, 45);  // three lines a round
    std::uniform_int_distribution<int> delayUs(0, 3000);
    Acknowledged acked;

    for (int launch = 0; launch < kKills; ++launch) {
        SCOPED_TRACE("launch " + std::to_string(launch));
        acked.lastRound = -1;
        const int status = Follow(Start(data.Path().string(), launch, kEndless), acked, killAfter(random),
                                  std::chrono::microseconds(delayUs(random)));
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the launch ended before it was killed";
        ExpectKept(data, acked, kEndless);
        if (HasFatalFailure() || HasFailure()) return;
    }

    // A launch after all those kills runs to its end.
    constexpr long kRounds = 20;
    acked.lastRound = -1;
    const int status = Follow(Start(data.Path().string(), kKills, kRounds), acked, -1, {});
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(acked.lastRound, kRounds - 1);
    ExpectKept(data, acked, kRounds - 1);
}

}  // namespace
}  // namespace lt
