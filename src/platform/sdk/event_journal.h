#pragma once
// EventJournal: what the game sent to the outside services, kept in the data folder as one JSON
// line per event, oldest first:
//   {"time":1700000000.25,"service":"analytics","name":"level_start","params":{"orderNr":1}}
// Each Record is appended and fsync'ed before it returns, so a killed process loses nothing it
// recorded. A line cut short by a kill is skipped when reading (with one log line) and the next
// record starts on a line of its own.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lt {

using EventValue = std::variant<bool, std::int64_t, double, std::string>;

struct EventParameter {
    std::string name;
    EventValue value;
};

struct RecordedEvent {
    double time = 0;          // seconds since the Unix epoch (the services' clock)
    std::string service;      // "analytics", "progression", "attribution", "ads", "social", "config"
    std::string name;
    std::vector<EventParameter> parameters;  // in the order they were recorded
    std::string line;         // the line as stored
};

class EventJournal {
public:
    explicit EventJournal(std::filesystem::path file);
    /// Appends one line; false (and one error line in the log) when it could not be written.
    bool Record(double time, std::string_view service, std::string_view name,
                const std::vector<EventParameter>& parameters = {});
    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
};

/// Every event recorded in `file`, oldest first; a missing file gives none.
std::vector<RecordedEvent> ReadRecordedEvents(const std::filesystem::path& file);
/// The journal's file in a data folder.
std::filesystem::path EventJournalFile(const std::filesystem::path& dataFolder);

}  // namespace lt
