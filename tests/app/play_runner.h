#pragma once
// Runs `lifetrail play` in process, as the command line runs it, and keeps what it said.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "command_line.h"
#include "platform/sdk/event_journal.h"
#include "platform/storage/settings_store.h"
#include "support/log_capture.h"

namespace lt::app::test {

struct PlayOutcome {
    int status = 0;
    std::string errors;                 // standard error
    std::vector<std::string> log;       // every log line
    std::vector<std::string> logErrors; // the error lines among them
};

/// `lifetrail play --content CONTENT ARGS...`
inline PlayOutcome Play(std::vector<std::string> args, const std::filesystem::path& content) {
    args.insert(args.begin(), {"lifetrail", "play", "--content", content.string()});
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    PlayOutcome outcome;
    lt::test::LogCapture log;
    testing::internal::CaptureStderr();
    outcome.status = RunCommandLine(static_cast<int>(argv.size()), argv.data());
    outcome.errors = testing::internal::GetCapturedStderr();
    outcome.log = log.Lines();
    outcome.logErrors = log.Errors();
    return outcome;
}

/// The stored "CurrentLevel" of a data folder.
inline int StoredLevel(const std::filesystem::path& data) {
    return SettingsStore::Open(data / "settings.db")->GetInt("CurrentLevel", 1);
}

/// The journal's lines, oldest first.
inline std::vector<std::string> Sent(const std::filesystem::path& data) {
    std::vector<std::string> events;
    for (const RecordedEvent& event : ReadRecordedEvents(EventJournalFile(data))) events.push_back(event.line);
    return events;
}

}  // namespace lt::app::test
