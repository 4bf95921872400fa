/*
 * Drains the journal file to a collector one batch at a time, with a byte offset as the record of
 * progress. A Poll that is due reads whole lines from that offset, posts the wanted ones and
 * leaves the request open. The answer comes back through Finished, which either moves the offset
 * and saves it or sets a later attempt time. A non-zero _sending keeps Poll from starting a second
 * request meanwhile.
 */
#include "platform/sdk/event_upload.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/net/web_client.h"
#include "platform/sdk/atomic_file.h"
#include "platform/sdk/service_clock.h"

namespace lt {
namespace {

using Json = nlohmann::json;

// A missing state file silently means that nothing was sent yet. Content that is not an object
// with a non-negative whole number is logged and also gives 0, so events are repeated rather than
// skipped.
std::uint64_t ReadAcknowledged(const std::filesystem::path& stateFile) {
    std::ifstream in(stateFile, std::ios::binary);
    if (!in) return 0;
    Json state = Json::parse(in, nullptr, false);
    if (state.is_object() && state.contains("acknowledgedBytes") && state["acknowledgedBytes"].is_number_unsigned())
        return state["acknowledgedBytes"].get<std::uint64_t>();
    LogError("sdk: upload: " + stateFile.string() + ": unreadable; the journal is sent again from its start");
    return 0;
}

bool Uploaded(const Json& event, const std::vector<std::string>& services) {
    if (!event.is_object() || !event.contains("service") || !event["service"].is_string()) return false;
    return std::find(services.begin(), services.end(), event["service"].get_ref<const std::string&>()) != services.end();
}

}  // namespace

EventUpload::EventUpload(EventUploadSettings settings, std::filesystem::path journalFile, std::filesystem::path stateFile,
                         WebClient& web, const ServiceClock& clock)
    : _settings(std::move(settings)),
      _journalFile(std::move(journalFile)),
      _stateFile(std::move(stateFile)),
      _web(web),
      _clock(clock) {
    if (!_settings.collectorAddress.empty()) _acknowledged = ReadAcknowledged(_stateFile);
}

EventUpload::~EventUpload() {
    // The answer callback captures this, so an open request must not outlive the object.
    if (_sending) _web.Cancel(_sending);
}

void EventUpload::Poll() {
    if (_settings.collectorAddress.empty() || _sending || _clock.Now() < _nextAttempt) return;
    Batch batch = ReadBatch();
    if (batch.events == 0) {
        if (batch.end != _acknowledged) Acknowledge(batch.end);  // only lines that stay local
        _nextAttempt = _clock.Now() + _settings.checkIntervalSeconds;
        return;
    }
    WebRequest request;
    request.url = _settings.collectorAddress;
    request.timeout = _settings.timeout;
    request.maxBodyBytes = 64 * 1024;  // the collector's answer is not read
    // The offset travels with the request because the journal may grow before the answer comes;
    // only the bytes read for this batch are acknowledged.
    const std::uint64_t end = batch.end;
    _sending = _web.Post(request, {"application/json", std::move(batch.body)},
                         [this, end](const WebResponse& response) { Finished(response, end); });
}

EventUpload::Batch EventUpload::ReadBatch() const {
    Batch batch;
    std::ifstream in(_journalFile, std::ios::binary);
    std::error_code ec;
    const auto size = std::filesystem::file_size(_journalFile, ec);
    std::uint64_t at = _acknowledged;
    if (!in || ec) return {{}, 0, _acknowledged};
    if (size < _acknowledged) {
        LogError("sdk: upload: " + _journalFile.string() + " is shorter than what was sent; sending it from its start");
        at = 0;
    }
    in.seekg(static_cast<std::streamoff>(at));
    batch.body = "{\"events\":[";
    std::string line;
    while (batch.events < _settings.maxBatchEvents && std::getline(in, line)) {
        // The offset stays in front of such a line, so a later batch reads it again once its
        // newline is there.
        if (in.eof()) break;  // no newline yet: a record being written, or one cut short by a kill
        // The newline that getline removed counts too: a 40-byte line at offset 100 moves the
        // offset to 141. This comes before the service check, so lines that are local or not JSON
        // are passed over for good.
        at += line.size() + 1;
        Json event = Json::parse(line, nullptr, false);
        if (!Uploaded(event, _settings.services)) continue;
        if (batch.events++ > 0) batch.body += ',';
        batch.body += line;
    }
    batch.body += "]}";
    batch.end = at;
    return batch;
}

void EventUpload::Acknowledge(std::uint64_t end) {
    _acknowledged = end;
    std::string error = sdk::ReplaceFile(_stateFile, Json{{"acknowledgedBytes", end}}.dump());
    // Kept in memory for this launch; the next one sends those events again.
    if (!error.empty()) LogError("sdk: upload: " + error);
}

void EventUpload::Finished(const WebResponse& response, std::uint64_t end) {
    _sending = 0;
    if (response.Succeeded()) {
        _failures = 0;
        Acknowledge(end);
        _nextAttempt = _clock.Now();  // more may be waiting
        return;
    }
    ++_failures;
    // With the default settings the waits are 2, 4, 8 s and so on; the eighth failure in a row
    // gives 256 s, and the ninth would give 512 but is held at 300.
    const double backOff = std::min(_settings.retryMaxSeconds, _settings.retryFirstSeconds * std::pow(2.0, _failures - 1));
    _nextAttempt = _clock.Now() + backOff;
    const std::string why = response.error.empty() ? "the collector answered " + std::to_string(response.status) : response.error;
    Log("sdk: upload: " + why + "; the events stay in the journal, next try in " + std::to_string(static_cast<int>(backOff)) + " s");
}

std::filesystem::path EventUploadStateFile(const std::filesystem::path& dataFolder) {
    return dataFolder / "events_uploaded.json";
}

}  // namespace lt
