/*
 * Shows and hides the countdown label by listening to the static events of InterstitialAdManager,
 * with no reference to the manager itself. A ready event opens the container, each countdown
 * number rewrites the label, and a start or fail event closes it again. Listening lasts from
 * OnEnable to OnDisable.
 */
#include "services/ads/interstitial_counter_panel.h"

#include "platform/ui/text.h"
#include "services/ads/interstitial_ad_manager.h"
#include "shell/game_sounds.h"
#include "shell/owned_tween.h"

namespace lifetrail {

void InterstitialCounterPanel::OnEnable() { Subscribe(true); }

void InterstitialCounterPanel::OnDisable() { Subscribe(false); }

// The events are static and can outlive this panel, so each Add needs the matching Remove with the
// same handler; a new event has to go into both branches.
void InterstitialCounterPanel::Subscribe(bool enable) {
    using M = InterstitialAdManager;
    if (enable) {
        M::InterstitialStartsIn.Add(this, &InterstitialCounterPanel::SetCounter);
        M::OnInterstitialReady.Add(this, &InterstitialCounterPanel::SetPanel);
        M::OnInterstitialStart.Add(this, &InterstitialCounterPanel::DisableText);
        M::OnInterstitialFail.Add(this, &InterstitialCounterPanel::DisableText);
    } else {
        M::InterstitialStartsIn.Remove(this, &InterstitialCounterPanel::SetCounter);
        M::OnInterstitialReady.Remove(this, &InterstitialCounterPanel::SetPanel);
        M::OnInterstitialStart.Remove(this, &InterstitialCounterPanel::DisableText);
        M::OnInterstitialFail.Remove(this, &InterstitialCounterPanel::DisableText);
    }
}

void InterstitialCounterPanel::Start() {
    // A panel built in code (UI labels cannot be named in scene files yet) finds its label.
    if (!_counterTmp) _counterTmp = _container->GetComponentInChildren<Text>(true);
    _container->SetActive(false);
}

// The length is ignored because SetCounter delivers each number. When an ad comes without a
// countdown, the label keeps its earlier text until DisableText hides the container.
void InterstitialCounterPanel::SetPanel(int) {
    _container->SetActive(true);
    OwnedBy(*this, Tween::PunchScale(_container->transform(), Vector3(0.3f, 0.3f, 0.3f), 0.5f, 1, 1));
}

// Runs once for each second left, so a countdown from 3 plays three ticks.
void InterstitialCounterPanel::SetCounter(int time) {
    _counterTmp->SetText("AD IN " + std::to_string(time) + "...");
    PlayGameSound(GameSound::AdTick);
}

void InterstitialCounterPanel::DisableText() { _container->SetActive(false); }

LT_REGISTER_COMPONENT(InterstitialCounterPanel, Component) {
    field("_container", &InterstitialCounterPanel::_container).doc("holds the countdown");
    field("_counterTmp", &InterstitialCounterPanel::_counterTmp)
        .doc("the countdown's label; default: the first Text in _container");
}

}  // namespace lifetrail
