/*
 * Carries a revive offer from its showing to its answer. ShowRevivePanel keeps the lives that
 * asked, grows the container from nothing and starts the routine that brings in the reject button.
 * The revive button then passes those lives to the ad manager, and the reject button reports the
 * failure to them directly. Both handlers rely on _lifePoint, so ShowRevivePanel has to come
 * before them.
 */
#include "screens/revive_panel.h"

#include "player/life_point.h"
#include "shell/owned_tween.h"
#include "shell/scene_instance.h"
#include "services/ads/rewarded_ad_manager.h"

namespace lifetrail {

void RevivePanel::Start() {
    _rejectButton->gameObject().SetActive(false);
    Ref<RevivePanel> self = this;
    _reviveButton->onClick().AddListener([self] {
        if (self) self->TaskOnReviveButton();
    });
}

void RevivePanel::ShowRevivePanel(LifePoint& lifePoint) {
    _lifePoint = lifePoint;
    _container->SetActive(true);
    Transform& body = _container->transform();
    // Zero scale keeps the active container invisible until the delayed tween starts.
    body.SetLocalScale(Vector3(0, 0, 0));
    OwnedBy(*this, Tween::Scale(body, Vector3(1, 1, 1), 0.3f)).SetEase(Ease::OutBack).SetDelay(_showDelay);
    // Hidden again on each showing, because an earlier one may have left it visible.
    _rejectButton->gameObject().SetActive(false);
    StartRoutine(WaitAndShowRejectButton());
}

Routine RevivePanel::WaitAndShowRejectButton() {
    // Both waits count from the showing: with the defaults the button appears after 0.7 + 3.5 =
    // 4.2 s.
    co_await Seconds(_showDelay + _rejectButtonDelay);
    _rejectButton->gameObject().SetActive(true);
    // One click action however often the panel was shown: a second listener would fail twice.
    _rejectButton->onClick().RemoveListener(_rejectListener);
    Ref<RevivePanel> self = this;
    _rejectListener = _rejectButton->onClick().AddListener([self] {
        if (self) self->TaskOnRejectButton();
    });
}

void RevivePanel::TaskOnReviveButton() {
    SceneInstance<RewardedAdManager>::Require(*this).ShowRewardedAd(_lifePoint.Get());
    _container->SetActive(false);
}

void RevivePanel::TaskOnRejectButton() {
    _lifePoint->TaskOnRewardedFail();
    _container->SetActive(false);
}

LT_REGISTER_COMPONENT(RevivePanel, Component) {
    field("_container", &RevivePanel::_container);
    field("_reviveButton", &RevivePanel::_reviveButton);
    field("_rejectButton", &RevivePanel::_rejectButton);
    field("_showDelay", &RevivePanel::_showDelay).range(0, 10).unit("s").doc("wait before the panel grows in");
    field("_rejectButtonDelay", &RevivePanel::_rejectButtonDelay).range(0, 30).unit("s").doc("wait before the reject button shows");
    method("TaskOnReviveButton", &RevivePanel::TaskOnReviveButton);
    method("TaskOnRejectButton", &RevivePanel::TaskOnRejectButton);
}

}  // namespace lifetrail
