/*
 * Passes the player's stored consent to the outside services.
 */
#include "services/consent_gate.h"

#include "services/outside_services.h"
#include "shell/consent.h"

namespace lifetrail {
namespace {

void ApplyConsent() { OutsideServices().SetConsent(Consent::Analytics(), Consent::PersonalisedAds()); }

}  // namespace

void FollowConsent() {
    // Removing first leaves a single subscription when this is called again.
    Consent::changed().Remove(&ApplyConsent);
    Consent::changed().Add(&ApplyConsent);
    ApplyConsent();
}

}  // namespace lifetrail
