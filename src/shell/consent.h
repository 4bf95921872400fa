#pragma once
// Consent: what the player allowed, kept in the stored settings: whether analytics may be
// collected (event and progression analytics, attribution) and whether ads may be personalised.
// Until the player answers, neither is allowed. A change takes effect at once: listeners hear it.

#include <string>

#include "platform/storage/settings_store.h"
#include "shell/game.h"

namespace lifetrail {

class Consent {
public:
    Consent() = delete;

    static bool Answered();
    static bool Analytics();
    static bool PersonalisedAds();
    /// Stores the answer (also a later change from the settings panel) and tells the listeners.
    static void Answer(bool analytics, bool personalisedAds);
    /// Raised after every Answer; a new engine clears it.
    static Event<>& changed();
    /// "unanswered", or "analytics on|off, personalised ads on|off", as `store` holds it.
    static std::string Describe(SettingsStore& store);
};

}  // namespace lifetrail
