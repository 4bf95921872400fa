/*
 * Keeps the player's consent as three integer settings and raises an event after each answer. Both
 * permissions also require the answered flag, so a stored permission alone allows nothing.
 */
#include "shell/consent.h"

#include "platform/storage/stored_settings.h"

namespace lifetrail {
namespace {

constexpr const char* kAnsweredKey = "ConsentAnswered";
constexpr const char* kAnalyticsKey = "ConsentAnalytics";
constexpr const char* kPersonalisedAdsKey = "ConsentPersonalisedAds";

Event<> s_changed;
[[maybe_unused]] const bool kReset = RegisterStaticReset([] { s_changed.Clear(); });

}  // namespace

bool Consent::Answered() { return StoredSettings::GetInt(kAnsweredKey, 0) != 0; }
bool Consent::Analytics() { return Answered() && StoredSettings::GetInt(kAnalyticsKey, 0) != 0; }
bool Consent::PersonalisedAds() { return Answered() && StoredSettings::GetInt(kPersonalisedAdsKey, 0) != 0; }

void Consent::Answer(bool analytics, bool personalisedAds) {
    StoredSettings::SetInt(kAnalyticsKey, analytics ? 1 : 0);
    StoredSettings::SetInt(kPersonalisedAdsKey, personalisedAds ? 1 : 0);
    // Written after both permissions, so the first answer does not count until they are stored.
    // Listeners are called last and read the new values.
    StoredSettings::SetInt(kAnsweredKey, 1);
    s_changed.Invoke();
}

Event<>& Consent::changed() { return s_changed; }

// Reads the given store, not the global settings. Stored values of 1 for analytics and 0 for ads
// give "analytics on, personalised ads off".
std::string Consent::Describe(SettingsStore& store) {
    if (store.GetInt(kAnsweredKey, 0) == 0) return "unanswered";
    auto onOff = [&store](const char* key) { return store.GetInt(key, 0) != 0 ? "on" : "off"; };
    return std::string("analytics ") + onOff(kAnalyticsKey) + ", personalised ads " + onOff(kPersonalisedAdsKey);
}

}  // namespace lifetrail
