/*
 * Drives the stage panel from two events of the segment controller. A change of segment starts
 * WaitAndChangeSegmentInfo, which waits, hides the tick, enlarges the container and swaps portrait
 * and objective. It then starts CountToNewAgeInSeconds, which runs the age up or down and shrinks
 * the container back. _currentSegmentData carries the last stage's age from one change to the
 * next.
 */
#include "screens/segment_info_panel.h"

#include <memory>
#include <string>

#include "platform/data/content_library.h"
#include "screens/tick_icon.h"
#include "shell/owned_tween.h"
#include "shell/scene_instance.h"
#include "segments/segment.h"
#include "segments/segment_controller.h"

namespace lifetrail {

namespace {
/// The portrait named by a segment's data; none for an empty path or an unreadable file (logged).
std::shared_ptr<Sprite> LoadPortrait(const std::string& contentPath) {
    if (contentPath.empty()) return nullptr;
    return Sprite::Load(Content().Resolve(contentPath));
}
}  // namespace

void SegmentInfoPanel::Awake() {
    SegmentController& controller = SceneInstance<SegmentController>::Require(*this);
    // The subscriptions are kept in a member so that they last as long as the component does.
    _subscriptions.push_back(controller.OnCurrentSegmentChange.Connect(this, &SegmentInfoPanel::ChangeSegmentInfo));
    _subscriptions.push_back(controller.OnScenarioEnd.Connect(this, &SegmentInfoPanel::HideSelf));
}

void SegmentInfoPanel::ChangeSegmentInfo(Segment& segment) { StartRoutine(WaitAndChangeSegmentInfo(segment)); }

void SegmentInfoPanel::HideSelf(Segment&) { _containerRect->gameObject().SetActive(false); }

Routine SegmentInfoPanel::WaitAndChangeSegmentInfo(Ref<Segment> segment) {
    co_await Seconds(_startDelay);
    // Read only after the delay, so the segment has to live that long; from here on the routine
    // works with its own copy.
    const SegmentDataSO newData = segment->SegmentData();
    // The first count of a level runs from the new age to itself.
    if (!_currentSegmentData) _currentSegmentData = newData;
    SceneInstance<TickIcon>::Require(*this).tickObject->SetActive(false);
    OwnedBy(*this, Tween::Scale(*_containerRect, Vector3(_scaleAmount, _scaleAmount, _scaleAmount), _scaleDuration))
        .SetEase(Ease::InOutBack);
    _avatar->SetSprite(LoadPortrait(newData.CharacterSprite));
    _objectiveText->SetText(newData.SegmentObjective);
    // Lets the pop finish before the age starts to move.
    co_await Seconds(_scaleDuration);
    // Has to come before the data is replaced, since the old age is the count's start: going from
    // a stage aged 8 to one aged 15 passes 8 and 15. Both go by value, so the replacement does not
    // disturb a running count.
    StartRoutine(CountToNewAgeInSeconds(_currentSegmentData->CharacterAge, newData.CharacterAge));
    _currentSegmentData = newData;
}

Routine SegmentInfoPanel::CountToNewAgeInSeconds(int from, int to) {
    // Shared by the tween's two lambdas and this routine, so the number lives until the last of
    // them lets go.
    auto age = std::make_shared<int>(from);
    OwnedBy(*this, Tween::Value([age] { return *age; }, [age](int value) { *age = value; }, to, _ageCountTime));
    float elapsed = 0;
    // The tween only changes the number; this loop writes it out once a frame. With a count of 1 s
    // and frames of 0.25 s, passes begin at 0, 0.25, 0.5, 0.75 and 1, so the last one comes when
    // the full time is up.
    while (elapsed <= _ageCountTime) {
        elapsed += Time::deltaTime();
        _ageText->SetText(std::to_string(*age));
        co_await NextFrame();
    }
    co_await Seconds(0.2f);
    OwnedBy(*this, Tween::Scale(*_containerRect, Vector3(1, 1, 1), 0.5f));
}

LT_REGISTER_COMPONENT(SegmentInfoPanel, Component) {
    field("_containerRect", &SegmentInfoPanel::_containerRect);
    field("_avatar", &SegmentInfoPanel::_avatar);
    field("_ageText", &SegmentInfoPanel::_ageText);
    field("_objectiveText", &SegmentInfoPanel::_objectiveText);
    field("_startDelay", &SegmentInfoPanel::_startDelay).range(0, 10).unit("s")
        .doc("wait before the panel reacts to a change");
    field("_scaleAmount", &SegmentInfoPanel::_scaleAmount).range(0, 10)
        .doc("the container's scale while the information changes");
    field("_scaleDuration", &SegmentInfoPanel::_scaleDuration).range(0, 10).unit("s")
        .doc("the pop, and the wait before the age counts");
    field("_ageCountTime", &SegmentInfoPanel::_ageCountTime).range(0, 10).unit("s").doc("the age count");
}

}  // namespace lifetrail
