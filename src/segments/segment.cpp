/*
 * Carries a segment from hidden through shown, started and ended to switched off, raising a
 * designer event at the steps. Start either starts the segment or hides its children; later a gate
 * calls SegmentBeforeStart with its port point, then SegmentStart, and SegmentEnd when the player
 * leaves. Scene-wide helpers such as the counter and the controller are looked up at each use, not
 * stored. For a retry, RestartSegment hands the template, gates, position and lives left to the
 * controller.
 */
#include "segments/segment.h"

#include <charconv>
#include <algorithm>

#include "segments/counter_enabler.h"
#include "segments/event_transfer_object.h"
#include "segments/path_baker.h"
#include "segments/resource_manager.h"
#include "shell/owned_tween.h"
#include "shell/scene_instance.h"
#include "segments/section_loader.h"
#include "segments/segment_controller.h"
#include "segments/stage_screens.h"
#include "services/config/remote_config_manager.h"
#include "services/outside_services.h"
#include "shell/game_manager.h"
#include "shell/game_sounds.h"
#include "shell/preference_manager.h"
#include "shell/scene_system.h"

namespace lifetrail {

namespace {

/// A float in its shortest round-trip decimal form ("12.5", "3").
std::string DecimalText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string's end comes from result.ptr. The shortest
    // form of a float needs far fewer than 32 characters, so the error code isn't checked.
    return std::string(buffer, result.ptr);
}

}  // namespace

void Segment::Awake() {
    _eventTransferObj = GetComponent<EventTransferObject>();
    _resourceManager = GetComponent<ResourceManager>();
    _pathBaker = GetComponent<PathBaker>();
    _pathModifier = GetComponent<NavMeshModifier>();
}

void Segment::Start() {
    // A clone neither starts nor hides itself here; its SegmentStart has to be called from
    // outside.
    if (IsCloneSegment) return;
    if (_InitializeAtStart)
        SegmentStart(true);
    else
        SetChildrenActive(false);  // hidden until its before-start; its elements unsubscribe
}

void Segment::SetChildrenActive(bool active) {
    // Switches the children and leaves the segment's own object active, so it can still run tweens
    // and routines while hidden.
    for (Transform* child : transform().children()) child->gameObject().SetActive(active);
}

void Segment::SegmentBeforeStart(Vector3 portPoint) {
    SegmentBeforeStart();
    SceneInstance<StageTick>::Require(*this).ShowTick();
    // Moves the whole segment so that its join point lands on the port point. With the segment at
    // x = 10, its join point at 7 and the port at 20, the target is 20 + (10 - 7) = 23, which puts
    // the join point at 20. This holds as long as the segment doesn't turn or change scale during
    // the move.
    const Vector3 target = portPoint + (transform().position() - SegmentJoinPoint->position());
    // Baked after the 1 s slide, because surfaces built earlier would describe a place the segment
    // has since left.
    OwnedBy(*this, Tween::Move(transform(), target, 1.0f)).OnComplete([this] { BakeMesh(); });
}

void Segment::SegmentBeforeStart() {
    // Elements on the children subscribe as they are enabled, so they hear the event below.
    SetChildrenActive(true);
    OnBeforeStart.Invoke();
}

void Segment::SegmentStart(bool bakePath) {
    // Clones skip this block, so a retry sends no second start event and doesn't set
    // SegmentStartTime here.
    if (!IsCloneSegment) {
        SegmentStartTime = Time::time();
        const std::string tag = GetSegmentTag();
        Log("Event Debug Segment Started: " + tag);
        OutsideServices().progression.AddDesignEvent(tag + "_Started");
        RemoteConfigManager& config = SceneInstance<RemoteConfigManager>::Require(*this);
        config.SendSegmentStartEvent(PreferenceManager::CurrentLevel(), ActiveSceneName(), GetSegmentName());
        config.SendEvent(tag + "_Started");
    }
    SceneInstance<SegmentController>::Require(*this).SetCurrentSegment(*this);
    if (bakePath) {
        _pathBaker->BakeMesh();
        // Set after the bake: set before it, the flag would keep this segment's geometry out of
        // its own build. From here on, later builds leave the segment out.
        _pathModifier->ignoreFromBuild = true;
    }
    CounterEnabler& counter = SceneInstance<CounterEnabler>::Require(*this);
    if (_doHaveCounter) {
        // Has to come before EnableCounter, which writes the "0 / maximum" text from this value
        // straight away.
        counter.maxCounterValue = _maxCounter;
        counter.EnableCounter();
    } else {
        counter.DisableCounter();
    }
    SceneInstance<GameManager>::Require(*this).InternetChecker->CheckConnection();
    // Raised last, so its listeners find the current segment, the paths and the counter already
    // set for this stage.
    OnStart.Invoke();
}

void Segment::SegmentBeforeEnd() {
    OnBeforeEnd.Invoke();
    _pathModifier->ignoreFromBuild = true;
}

void Segment::SegmentEnd() {
    // Read once, so the log and both services get the same duration.
    const float duration = GetSegmentDuration(Time::time());
    // IsFailed must be set before this call, as it picks both the sound and the event names. A tag
    // of Order3_Town_Bridge ends in _Completed or _Failed, with _Duration added for the timed
    // events.
    const std::string status = IsFailed ? "Failed" : "Completed";
    const std::string tag = GetSegmentTag();
    const int order = PreferenceManager::CurrentLevel();
    const std::string level = ActiveSceneName();
    const std::string name = GetSegmentName();
    Log("Event Debug Segment Completed: " + tag);
    PlayGameSound(IsFailed ? GameSound::StageLost : GameSound::StageWon);
    OutsideServices().progression.AddDesignEvent(tag + "_" + status);
    RemoteConfigManager& config = SceneInstance<RemoteConfigManager>::Require(*this);
    config.SendSegmentCompleteEvent(order, level, name);
    config.SendEvent(tag + "_" + status);
    Log("Event Debug Segment Duration: " + tag + ": " + DecimalText(duration) + "sec: " + status);
    config.SendSegmentDurationEvent(order, level, name, duration, !IsFailed);
    config.SendEventWithFloatParam(tag + "_" + status + "_Duration", "duration", duration);
    OutsideServices().progression.AddDesignEvent(tag + "_" + status + "_Duration", duration);
    // Comes before the exit routine, so listeners run while the segment is still in place and its
    // object active.
    OnEnd.Invoke();
    StartRoutine(ExitRoutine());
}

// Leaves the same way as an ended segment, but sends no events, plays no sound and doesn't raise
// OnEnd.
void Segment::HideSiblingSegment() { StartRoutine(ExitRoutine()); }

Routine Segment::ExitRoutine() {
    // As long as the closing turn in SectionLoader::CloseGate, so the segment starts to sink about
    // when the door has shut. Keep the two times in step.
    co_await Seconds(0.8f);
    // The final segment doesn't sink: it stays in place for 0.8 s, 2 s more and the length of the
    // end screen's wipe, and is then switched off.
    if (IsFinalSegment) {
        co_await Seconds(2.0f);
        co_await Seconds(SceneInstance<StageEndScreen>::Require(*this).WipeSeconds());
        gameObject().SetActive(false);
        co_return;
    }
    // Measured along the segment's own up axis: an upright segment at height 0 goes down to -12
    // within 0.5 s.
    const Vector3 sunk = transform().position() - transform().up() * 12.0f;
    OwnedBy(*this, Tween::Move(transform(), sunk, 0.5f)).OnComplete([this] { gameObject().SetActive(false); });
}

void Segment::RestartSegment(float delay) { StartRoutine(WaitAndRestartSegment(delay)); }

Routine Segment::WaitAndRestartSegment(float delay) {
    // The wait runs on this segment, so it has to finish before the object is switched off. After
    // SegmentEnd, a segment that isn't final has about 0.8 + 0.5 = 1.3 s left.
    co_await Seconds(delay);
    StageLives& lives = Required(_segmentPlayer->Lives(), *this, "LifePoint under the segment's player");
    // Passes the template instead of this used segment, along with the old gates, so the copy can
    // be linked to the same next segments, and the lives left, so they can carry over.
    SceneInstance<SegmentController>::Require(*this)
        .RestartSegment(_segmentTemplate, _sectionLoaders, transform().position(), lives.LivesLeft());
}

void Segment::SetSectionLoaders(const std::vector<Ref<SectionLoader>>& sectionLoaders) {
    std::vector<SectionLoader*> own;
    GetComponentsInChildren<SectionLoader>(own);
    // Replaces the stored list with the gates found under this object, so later calls work on this
    // copy's own gates.
    _sectionLoaders.assign(own.begin(), own.end());
    const size_t linked = std::min(sectionLoaders.size(), _sectionLoaders.size());
    if (linked < _sectionLoaders.size())
        LogError("segments: Segment on '" + gameObject().Path() + "': SetSectionLoaders: the copy has " +
                 std::to_string(_sectionLoaders.size()) + " gates, the failed segment " + std::to_string(sectionLoaders.size()) +
                 "; the extra gates keep the next segments their template gives");
    // Gates are paired by index, so both lists must be in the same order. With 3 own gates and 2
    // given, linked is 2: gates 0 and 1 take over the old targets, and gate 2 is left as it is.
    for (size_t i = 0; i < linked; ++i) _sectionLoaders[i]->SetNextSegment(sectionLoaders[i]->NextSegment());
}

void Segment::BakeMesh() { _pathBaker->BakeMesh(); }

void Segment::SetCounterText(int amount) { SceneInstance<CounterEnabler>::Require(*this).SetCounterText(amount); }

std::string Segment::GetSegmentName() const {
    const std::string& name = gameObject().name();
    // Cuts at the first bracket, so "Bridge(Clone)" reports as "Bridge" like its original. Without
    // a bracket, find returns npos and substr keeps the full name. A space before the bracket
    // stays: "Bridge (1)" gives "Bridge " with the space.
    return name.substr(0, name.find('('));
}

std::string Segment::GetSegmentTag() const {
    // Level 3 in scene Town with segment Bridge gives "Order3_Town_Bridge". The start and end
    // events build their names on this, so a change of format renames them all.
    return "Order" + std::to_string(PreferenceManager::CurrentLevel()) + "_" + ActiveSceneName() + "_" + GetSegmentName();
}

LT_REGISTER_COMPONENT(Segment, Component) {
    field("_segmentData", &Segment::_segmentData);
    field("_segmentPlayer", &Segment::_segmentPlayer);
    field("_InitializeAtStart", &Segment::_InitializeAtStart);
    field("_segmentTemplate", &Segment::_segmentTemplate);
    field("_sectionLoaders", &Segment::_sectionLoaders);
    field("SegmentStartTime", &Segment::SegmentStartTime).unit("s")
        .doc("scaled time of the stage's start, set at run time");
    field("SegmentJoinPoint", &Segment::SegmentJoinPoint).doc("placed on the previous gate's port point");
    field("IsCloneSegment", &Segment::IsCloneSegment).doc("false on the segments placed in the level scene");
    field("IsFinalSegment", &Segment::IsFinalSegment).doc("its end always counts as completed");
    field("IsFailed", &Segment::IsFailed).doc("set by SegmentController::FailSegment, never cleared");
    field("_doHaveCounter", &Segment::_doHaveCounter).doc("the stage shows the on-screen counter");
    field("_maxCounter", &Segment::_maxCounter).range(0, 999).doc("items the stage's counter counts to");
    // The cast picks the overload without a port point; the name alone would be ambiguous. Called
    // this way, the segment is shown but neither moved nor baked.
    method("SegmentBeforeStart", static_cast<void (Segment::*)()>(&Segment::SegmentBeforeStart));
    method("SegmentStart", &Segment::SegmentStart);
    method("SegmentBeforeEnd", &Segment::SegmentBeforeEnd);
    method("SegmentEnd", &Segment::SegmentEnd);
    method("HideSiblingSegment", &Segment::HideSiblingSegment);
    method("RestartSegment", &Segment::RestartSegment);
    method("BakeMesh", &Segment::BakeMesh);
    method("SetCounterText", &Segment::SetCounterText);
}

}  // namespace lifetrail
