/*
 * Counts an age up on a label while undoing the label's rotation every frame. SegmentStart shows
 * the text and starts one routine; a tween changes _countedAge, and the routine only copies that
 * number to the label.
 */
#include "player/player_age_counter.h"

#include <string>

#include "shell/owned_tween.h"
#include "shell/scene_instance.h"
#include "segments/segment.h"
#include "segments/segment_controller.h"

namespace lifetrail {

void PlayerAgeCounter::Start() { _initialRotation = transform().rotation(); }

void PlayerAgeCounter::LateUpdate() { transform().SetRotation(_initialRotation); }

void PlayerAgeCounter::SegmentBeforeStart() { _ageText->SetEnabled(false); }

void PlayerAgeCounter::SegmentStart() {
    _ageText->SetEnabled(true);
    CountAge();
}

void PlayerAgeCounter::CountAge() {
    const SegmentController& controller = SceneInstance<SegmentController>::Require(*this);
    StartRoutine(CountAgeRoutine(controller.PreviousSegment()->SegmentData().CharacterAge,
                                 _segment->SegmentData().CharacterAge));
}

Routine PlayerAgeCounter::CountAgeRoutine(int from, int to) {
    _countedAge = from;
    float elapsed = 0;
    // The tween reads and writes the member, so _countedAge must hold the starting age before this
    // line.
    OwnedBy(*this, Tween::Value([this] { return _countedAge; }, [this](int age) { _countedAge = age; }, to,
                                _ageCountTime));
    // Because of <=, the text is written at least once, even with a count time of 0.
    while (elapsed <= _ageCountTime) {
        elapsed += Time::deltaTime();
        _ageText->SetText("AGE: " + std::to_string(_countedAge));
        co_await NextFrame();
    }
    // Leaves the final age readable for a moment.
    co_await Seconds(0.2f);
    gameObject().SetActive(false);
}

LT_REGISTER_COMPONENT(PlayerAgeCounter, SegmentElement) {
    field("_ageCountTime", &PlayerAgeCounter::_ageCountTime).range(0, 10).unit("s")
        .doc("time to count up to the stage's age");
    field("_ageText", &PlayerAgeCounter::_ageText);
    method("CountAge", &PlayerAgeCounter::CountAge);
}

}  // namespace lifetrail
