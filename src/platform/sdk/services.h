#pragma once
// Services: every outside service of the game in one hub, sharing one web client, one clock and
// one event journal in the data folder. Poll() delivers every service's callbacks; call it once a
// frame on the main thread, or let ServicesSystem do it from the engine's frame update.
//
// Needs a live Engine (the clock is the engine's real time since start-up).

#include <filesystem>
#include <memory>

#include "platform/core/engine.h"
#include "platform/net/web_client.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/event_analytics.h"
#include "platform/sdk/event_journal.h"
#include "platform/sdk/event_upload.h"
#include "platform/sdk/progression_analytics.h"
#include "platform/sdk/remote_config.h"
#include "platform/sdk/service_clock.h"
#include "platform/sdk/social.h"

namespace lt {

struct ServicesSettings {
    std::filesystem::path dataFolder;      // the journal and the remote configuration's state
    RemoteConfigSettings remoteConfig;     // an empty stateFile is put in the data folder
    TestAdsSettings testAds;
    EventUploadSettings upload;            // the collector; its state file is in the data folder
    TrackingAuthorization trackingOutcome = TrackingAuthorization::NotDetermined;
    double socialInitLatencySeconds = 0;
    double startEpochSeconds = -1;         // < 0: the wall clock; fixed for repeatable runs
};

class Services {
public:
    explicit Services(ServicesSettings settings);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    void Poll();
    /// The player's consent: analytics off stops the event and progression analytics and the
    /// attribution from recording; personalised ads off marks every ad request non-personalised.
    void SetConsent(bool analytics, bool personalisedAds) {
        this->analytics.SetCollectionEnabled(analytics);
        progression.SetCollectionEnabled(analytics);
        attribution.SetCollectionEnabled(analytics);
        ads.SetPersonalisedAds(personalisedAds);
    }

    const ServiceClock& clock() const { return _clock; }
    EventJournal& journal() { return _journal; }
    const EventUpload& upload() const { return _upload; }

private:
    ServiceClock _clock;
    WebClient _web;
    EventJournal _journal;
    EventUpload _upload;

public:  // declared after what they are built from
    RemoteConfig remoteConfig;
    EventAnalytics analytics{_journal, _clock};
    ProgressionAnalytics progression;
    Attribution attribution{_journal, _clock};
    Social social;
    AdMediation ads;
};

/// Polls the attached services from the engine's frame update.
class ServicesSystem : public EngineSystem {
public:
    static constexpr int kOrder = -900;  // early: callbacks land before animation and the UI

    void Attach(std::unique_ptr<Services> services) { _services = std::move(services); }
    /// Null until attached.
    Services* services() { return _services.get(); }
    void FrameUpdate(float, float) override {
        if (_services) _services->Poll();
    }

private:
    std::unique_ptr<Services> _services;
};

}  // namespace lt
