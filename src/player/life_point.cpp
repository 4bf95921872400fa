/*
 * Takes a life for each loss, reports it and decides how play goes on. While lives remain the
 * designer callback runs at once; on reaching zero it is held back until the revive panel answers
 * through one of the two TaskOnRewarded methods, and _reviveOfferPending spans that wait. Showing
 * the icon is separate: ShowLifePoint runs two routines side by side, one holding the rotation and
 * one blinking, and the blinking one ends the other.
 */
#include "player/life_point.h"

#include "platform/tween/tween.h"
#include "player/player_requests.h"
#include "shell/owned_tween.h"
#include "shell/scene_instance.h"
#include "segments/segment.h"
#include "segments/segment_controller.h"
#include "services/config/remote_config_manager.h"
#include "services/outside_services.h"
#include "shell/game_sounds.h"
#include "shell/preference_manager.h"
#include "shell/scene_system.h"

namespace lifetrail {

void LifePoint::Awake() {
    _playerMovement = GetComponentInParent<StagePlayer>(true);
    // Without a child the icon and text references stay empty, and ShowLifePoint needs both.
    if (transform().childCount() > 0) {
        Transform& icon = transform().GetChild(0);
        _spriteObject = &icon.gameObject();
        _lifeCountText = icon.gameObject().GetComponentInChildren<Text>(true);
    }
    _initialRotation = transform().rotation();
}

void LifePoint::LoseLifePoint() {
    // Tested before the reports are sent, so an ignored loss leaves no analytics events either.
    if (_reviveOfferPending) {
        Log("player: " + gameObject().Path() + ": LifePoint: life lost while the revive offer is pending; ignored");
        return;
    }
    const Segment& current = *SceneInstance<SegmentController>::Require(*this).CurrentSegment();
    const std::string tag = current.GetSegmentTag();
    Log("Event Debug Segment: " + tag + " Life Lost");
    OutsideServices().progression.AddDesignEvent(tag + "_LifeLost");
    RemoteConfigManager& config = SceneInstance<RemoteConfigManager>::Require(*this);
    config.SendEvent(tag + "_LifeLost");
    config.SendSegmentLifeLostEvent(PreferenceManager::CurrentLevel(), ActiveSceneName(),
                                    current.GetSegmentName());
    // From 2 lives this leaves 1 and the callback runs; from 1 it leaves 0 and the revive offer
    // follows.
    --LifeCount;
    PlayGameSound(GameSound::LifeLost);
    // Only 0 is compared: a count already below it runs the callback again.
    if (LifeCount != 0) {
        FireCallback();
        return;
    }
    SceneInstance<ReviveOffer>::Require(*this).ShowRevivePanel(*this);
    _reviveOfferPending = true;
}

void LifePoint::TaskOnRewardedSuccess() {
    // Cleared before the callback fires, so a life lost from then on counts again.
    _reviveOfferPending = false;
    LifeCount = 1;
    PlayGameSound(GameSound::Revived);
    FireCallback();
}

void LifePoint::TaskOnRewardedFail() {
    _reviveOfferPending = false;
    // The designer callback is not fired on this path, so the usual restart does not happen.
    SceneInstance<SegmentController>::Require(*this).FailSegment(0);
    _lifeReportSO->AddToLifeReports(_lifeReport);
}

void LifePoint::ShowLifePoint() {
    _freezeRotationRoutine = StartRoutine(FreezeRotation());
    _spriteObject->SetActive(true);
    _lifeCountText->SetText(std::to_string(LifeCount));
    StartRoutine(Blink());
}

Routine LifePoint::FreezeRotation() {
    // The icon must not turn with the character.
    while (true) {
        transform().SetRotation(_initialRotation);
        co_await NextFrame();
    }
}

Routine LifePoint::Blink() {
    for (int i = 0; i < _flashCount; ++i) {
        // The pause lasts about _flashCount x _flashInterval, 3 x 0.2 s = 0.6 s with the defaults;
        // with no blinks there is no pause.
        _playerMovement->DisableMovementTemporary();
        _spriteObject->SetActive(true);
        co_await Seconds(_flashInterval * 0.5f);
        _spriteObject->SetActive(false);
        co_await Seconds(_flashInterval * 0.5f);
    }
    _spriteObject->SetActive(true);
    // The callbacks hold their own reference, and the last one tests it because the icon may be
    // gone by then.
    const Ref<GameObject> icon = _spriteObject;
    OwnedBy(*this, Tween::Scale(icon->transform(), Vector3(2), 0.2f))
        .SetDelay(0.8f)
        .SetEase(Ease::Linear)
        .OnComplete([this, icon] {
            OwnedBy(*this, Tween::Scale(icon->transform(), vec3::zero, 0.2f)).SetEase(Ease::InBack).OnComplete([icon] {
                if (icon) icon->SetActive(false);
            });
        });
    _playerMovement->EnableMovement();
    // Covers the 0.8 s delay, 0.2 s growth and 0.2 s shrinking started above, so the rotation is
    // held until the icon has vanished.
    co_await Seconds(1.2f);
    StopRoutine(_freezeRotationRoutine);
}

LT_REGISTER_COMPONENT(LifePoint, ConditionOutput) {
    field("_flashCount", &LifePoint::_flashCount).range(0, 20).doc("blinks of the lives icon after a restart");
    field("_flashInterval", &LifePoint::_flashInterval).range(0.01, 2).unit("s").doc("time of one blink");
    field("_lifeReportSO", &LifePoint::_lifeReportSO);
    field("_lifeReport", &LifePoint::_lifeReport);
    field("LifeCount", &LifePoint::LifeCount).range(0, 99).doc("lives left; a restart carries them over");
    method("LoseLifePoint", &LifePoint::LoseLifePoint);
    method("ShowLifePoint", &LifePoint::ShowLifePoint);
    method("TaskOnRewardedSuccess", &LifePoint::TaskOnRewardedSuccess);
    method("TaskOnRewardedFail", &LifePoint::TaskOnRewardedFail);
}

}  // namespace lifetrail
