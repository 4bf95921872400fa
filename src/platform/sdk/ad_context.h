#pragma once
// What the ad formats share inside one ad mediation service. Internal to sdk.

#include <random>

#include "platform/sdk/ad_types.h"
#include "platform/sdk/callback_queue.h"
#include "platform/sdk/event_journal.h"

namespace lt {
class AdPresenter;
class EventJournal;
class ServiceClock;
}  // namespace lt

namespace lt::sdk {

struct AdContext {
    TestAdsSettings settings;
    const ServiceClock& clock;
    EventJournal& journal;
    AdPresenter* presenter = nullptr;
    bool initialized = false;
    bool personalised = true;
    std::mt19937 random;
    CallbackQueue queue;

    AdContext(TestAdsSettings s, const ServiceClock& c, EventJournal& j)
        : settings(std::move(s)), clock(c), journal(j), random(settings.seed) {}
    /// A record of an ad on screen, marked "nonPersonalised" when it was asked for so.
    std::vector<EventParameter> Shown(std::vector<EventParameter> parameters) const {
        if (!personalised) parameters.push_back({"nonPersonalised", true});
        return parameters;
    }
    /// True with the given chance, from the seeded generator.
    bool Chance(double probability) { return std::uniform_real_distribution<double>(0, 1)(random) < probability; }
};

const char* ToString(AdFormat format);

}  // namespace lt::sdk
