/*
 * Keeps events in an append-only text file, one JSON object per line. Record builds the line,
 * opens the file, appends, syncs and closes it again on each call, so no descriptor is held
 * between events. ReadRecordedEvents goes the other way, line by line, and skips what does not
 * parse as an event, so a damaged line costs only itself.
 */
#include "platform/sdk/event_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace lt {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const EventValue& value) {
    return std::visit([](const auto& v) { return Json(v); }, value);
}

bool FromJson(const Json& json, EventValue& value) {
    // Integers are tested before numbers in general, because is_number is true for both: 12 is
    // read back as an integer and 12.5 as a double. Null, arrays and objects are refused.
    if (json.is_boolean()) value = json.get<bool>();
    else if (json.is_number_integer()) value = json.get<std::int64_t>();
    else if (json.is_number()) value = json.get<double>();
    else if (json.is_string()) value = json.get<std::string>();
    else return false;
    return true;
}

bool WriteAll(int fd, const std::string& data) {
    size_t written = 0;
    while (written < data.size()) {
        ssize_t n = write(fd, data.data() + written, data.size() - written);
        // A signal interrupted the call before anything was written, so the same bytes are tried
        // again. A short write is no error either: the loop goes on from the new offset.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

/// True when the file is empty or its last byte ends a line.
bool EndsWithNewline(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0 || info.st_size == 0) return true;
    char last = 0;
    // If the byte cannot be read this gives false; the extra newline that follows makes at most a
    // blank line, which the reader skips.
    return pread(fd, &last, 1, info.st_size - 1) == 1 && last == '\n';
}

}  // namespace

EventJournal::EventJournal(std::filesystem::path file) : _file(std::move(file)) {}

bool EventJournal::Record(double time, std::string_view service, std::string_view name,
                          const std::vector<EventParameter>& parameters) {
    Json params = Json::object();
    // Parameters keep their order, as ordered_json does not sort keys. A repeated name keeps its
    // first position and takes the last value.
    for (const EventParameter& p : parameters) params[p.name] = ToJson(p.value);
    Json event = {{"time", time}, {"service", service}, {"name", name}, {"params", std::move(params)}};
    // Invalid UTF-8 from a caller is replaced rather than refused: the event is still kept.
    std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";

    std::error_code ignored;
    // The error is ignored because a folder that could not be made shows up as a failure of the
    // open below, which is reported.
    std::filesystem::create_directories(_file.parent_path(), ignored);
    // Read as well as write: EndsWithNewline looks at the last byte.
    int fd = open(_file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogError("sdk: events: " + _file.string() + ": cannot open for appending (" + std::strerror(errno) + ")");
        return false;
    }
    if (!EndsWithNewline(fd)) line.insert(line.begin(), '\n');  // a torn line from a kill stays alone
    // True is returned only after fsync succeeds, not merely once the bytes are handed to the
    // system.
    bool ok = WriteAll(fd, line) && fsync(fd) == 0;
    // Saved at once, since close and the logging may change errno before the message is built.
    int error = errno;
    close(fd);
    if (!ok) LogError("sdk: events: " + _file.string() + ": cannot record '" + std::string(name) + "' (" + std::strerror(error) + ")");
    return ok;
}

std::vector<RecordedEvent> ReadRecordedEvents(const std::filesystem::path& file) {
    std::vector<RecordedEvent> events;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    // A file that cannot be opened fails the first getline, giving an empty list. Blank lines are
    // counted too, so a logged number matches the line in the file.
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (line.empty()) continue;
        Json json = Json::parse(line, nullptr, false);
        RecordedEvent event;
        // Malformed text parses to a discarded value, for which is_object is false, so the chain
        // stops there. Each contains has to come before the lookup of the same key.
        bool ok = json.is_object() && json.contains("time") && json["time"].is_number() &&
                  json.contains("service") && json["service"].is_string() && json.contains("name") &&
                  json["name"].is_string() && json.contains("params") && json["params"].is_object();
        if (ok) {
            event.time = json["time"].get<double>();
            event.service = json["service"].get<std::string>();
            event.name = json["name"].get<std::string>();
            for (const auto& [key, value] : json["params"].items()) {
                EventParameter p{key, {}};
                // One parameter of an unsupported type rejects the whole event, so callers do not
                // get an event with values missing.
                ok = ok && FromJson(value, p.value);
                event.parameters.push_back(std::move(p));
            }
        }
        if (!ok) {
            Log("sdk: events: " + file.string() + ":" + std::to_string(lineNumber) + ": not an event line, skipped");
            continue;
        }
        // The raw text is kept beside the parsed fields, without its newline.
        event.line = line;
        events.push_back(std::move(event));
    }
    return events;
}

std::filesystem::path EventJournalFile(const std::filesystem::path& dataFolder) {
    return dataFolder / "events.jsonl";
}

}  // namespace lt
