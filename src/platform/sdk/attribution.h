#pragma once
// Attribution: the attribution service, local implementation. Start first; events and ad revenue
// before Start are dropped with one log line. Everything accepted is recorded in the journal at
// once. The app secret goes to no log and no record: the journal only notes that one was given.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lt {

class EventJournal;
class ServiceClock;

enum class AttributionEnvironment { Sandbox = 0, Production = 1 };

/// The app secret: an id and four 32-bit integers.
struct AppSecret {
    std::int64_t id = 0;
    std::array<std::uint32_t, 4> info{};
};

struct AttributionStart {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    AppSecret secret;
    bool sendInBackground = false;
};

/// The source name ad revenue from the mediation service is reported with.
inline constexpr std::string_view kAdRevenueSourceMediation = "mediation";

struct AdRevenue {
    std::string source{kAdRevenueSourceMediation};
    double amount = 0;
    std::string currency = "USD";
    std::string network, adUnit, placement;
};

class Attribution {
public:
    Attribution(EventJournal& journal, const ServiceClock& clock) : _journal(journal), _clock(clock) {}

    void Start(const AttributionStart& start);
    bool IsStarted() const { return _started; }
    /// An event from its dashboard token.
    void TrackEvent(std::string_view eventToken);
    void TrackAdRevenue(const AdRevenue& revenue);
    /// Off: nothing is recorded, the start included (the player declined analytics). On by default.
    void SetCollectionEnabled(bool on) { _collecting = on; }

private:
    bool Accepting(std::string_view what) const;

    bool _collecting = true;
    EventJournal& _journal;
    const ServiceClock& _clock;
    bool _started = false;
};

}  // namespace lt
