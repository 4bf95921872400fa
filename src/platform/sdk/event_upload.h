#pragma once
// EventUpload: sends the journal's analytics events to a collector, in batches, as
//   POST <collector>  {"events":[<journal line>,<journal line>,...]}   (application/json)
// The journal itself is the on-disk queue: the byte offset up to which the collector has
// acknowledged (a 2xx answer) is kept in a state file, replaced atomically, so events wait in the
// journal while offline, across launches and kills, and are never dropped. A batch whose answer was
// lost may be sent again (at least once). A failed upload is retried after a back-off that doubles
// from retryFirstSeconds up to retryMaxSeconds; a success resets it.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lt {

class WebClient;
class ServiceClock;
struct WebResponse;

struct EventUploadSettings {
    std::string collectorAddress;  // http:// or https://; empty: nothing is uploaded
    /// The journal's services whose events go to the collector; the others stay local.
    std::vector<std::string> services{"analytics", "progression"};
    std::size_t maxBatchEvents = 100;
    double checkIntervalSeconds = 10;  // how often the journal is looked at for new events
    double retryFirstSeconds = 2;
    double retryMaxSeconds = 300;
    std::chrono::milliseconds timeout{15'000};
};

class EventUpload {
public:
    EventUpload(EventUploadSettings settings, std::filesystem::path journalFile, std::filesystem::path stateFile,
                WebClient& web, const ServiceClock& clock);
    /// Cancels an upload still open; its events stay unacknowledged.
    ~EventUpload();
    EventUpload(const EventUpload&) = delete;
    EventUpload& operator=(const EventUpload&) = delete;

    /// Starts the next batch when one is due; cheap when nothing is.
    void Poll();

    /// Bytes of the journal the collector has acknowledged (or that hold nothing to send).
    std::uint64_t AcknowledgedBytes() const { return _acknowledged; }
    /// Failed uploads since the last success.
    int Failures() const { return _failures; }
    /// When the next look at the journal is due (the services' clock).
    double NextAttemptTime() const { return _nextAttempt; }

private:
    struct Batch {
        std::string body;
        std::size_t events = 0;
        std::uint64_t end = 0;  // journal offset after the batch's last line
    };
    Batch ReadBatch() const;
    void Acknowledge(std::uint64_t end);
    void Finished(const WebResponse& response, std::uint64_t end);

    EventUploadSettings _settings;
    std::filesystem::path _journalFile, _stateFile;
    WebClient& _web;
    const ServiceClock& _clock;
    std::uint64_t _acknowledged = 0;
    int _failures = 0;
    double _nextAttempt = 0;
    std::uint64_t _sending = 0;  // the open request's id; 0 when none
};

/// The upload's state file in a data folder.
std::filesystem::path EventUploadStateFile(const std::filesystem::path& dataFolder);

}  // namespace lt
