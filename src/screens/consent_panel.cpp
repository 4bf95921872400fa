/*
 * Asks for consent and holds the game until there is an answer. Awake either shows the question
 * under a pause hold or, when an answer is already stored, hands it straight to Answer. Accept and
 * Save end in Answer too, which makes it the one place that records the choice, hides the panel
 * and starts the waiting objects. The toggles change only local flags, which count once Save
 * passes them on.
 */
#include "screens/consent_panel.h"

#include "services/game_pause.h"
#include "shell/consent.h"

namespace lifetrail {

void ConsentPanel::Awake() {
    if (Consent::Answered()) {
        Answer(Consent::Analytics(), Consent::PersonalisedAds());
        return;
    }
    _panel->SetActive(true);
    _manage->SetActive(false);
    // Released by Answer or by OnDisable, whichever comes first.
    GamePause::Hold(PauseReason::Consent);
}

void ConsentPanel::OnDisable() {
    // If the panel goes away unanswered, the hold would otherwise outlive it. After an answer the
    // hold is already gone, hence the test.
    if (GamePause::IsHeld(PauseReason::Consent)) GamePause::Release(PauseReason::Consent);
}

// Says yes to both, whatever the switches show.
void ConsentPanel::Accept() { Answer(true, true); }

void ConsentPanel::Manage() {
    _manage->SetActive(true);
    ShowSwitches();
}

void ConsentPanel::ToggleAnalytics() {
    _analytics = !_analytics;
    ShowSwitches();
}

void ConsentPanel::TogglePersonalisedAds() {
    _personalisedAds = !_personalisedAds;
    ShowSwitches();
}

void ConsentPanel::Save() { Answer(_analytics, _personalisedAds); }

void ConsentPanel::Answer(bool analytics, bool personalisedAds) {
    // Skips the write when the same answer is already stored, as on the path from Awake.
    if (!Consent::Answered() || Consent::Analytics() != analytics || Consent::PersonalisedAds() != personalisedAds)
        Consent::Answer(analytics, personalisedAds);
    _panel->SetActive(false);
    if (GamePause::IsHeld(PauseReason::Consent)) GamePause::Release(PauseReason::Consent);
    // Comes after the answer is recorded, so objects that read it on waking find it there.
    for (const Ref<GameObject>& object : _startAfterAnswer)
        if (object) object->SetActive(true);
}

// Manage calls this as well as the toggles, so the sprites match the flags from the moment the
// switches appear.
void ConsentPanel::ShowSwitches() const {
    _analyticsSwitch->SetSprite(_analytics ? _switchOn : _switchOff);
    _adsSwitch->SetSprite(_personalisedAds ? _switchOn : _switchOff);
}

LT_REGISTER_COMPONENT(ConsentPanel, Component) {
    field("_panel", &ConsentPanel::_panel).doc("the question, shown until answered");
    field("_manage", &ConsentPanel::_manage).doc("the two switches and \"Save\", shown by \"Manage\"");
    field("_analyticsSwitch", &ConsentPanel::_analyticsSwitch);
    field("_adsSwitch", &ConsentPanel::_adsSwitch);
    field("_switchOn", &ConsentPanel::_switchOn);
    field("_switchOff", &ConsentPanel::_switchOff);
    field("_startAfterAnswer", &ConsentPanel::_startAfterAnswer).doc("the service objects, inactive in the scene");
    method("Accept", &ConsentPanel::Accept);
    method("Manage", &ConsentPanel::Manage);
    method("ToggleAnalytics", &ConsentPanel::ToggleAnalytics);
    method("TogglePersonalisedAds", &ConsentPanel::TogglePersonalisedAds);
    method("Save", &ConsentPanel::Save);
}

}  // namespace lifetrail
