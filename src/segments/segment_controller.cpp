/*
 * Keeps track of the segment in play and runs the steps around a change, a failure and a restart.
 * A segment's own start leads to SetCurrentSegment, so RestartRoutine never assigns the current
 * segment itself: starting the copy does it. The pause, resume and failure calls all act on
 * whichever segment is current at that moment.
 */
#include "segments/segment_controller.h"

#include "platform/data/content_library.h"
#include "platform/data/instantiate.h"
#include "platform/input/input.h"
#include "shell/scene_instance.h"
#include "segments/section_loader.h"
#include "segments/segment.h"
#include "segments/stage_screens.h"
#include "shell/interface_ref.h"
#include "services/ads/interstitial_ad_manager.h"

namespace lifetrail {

namespace {

constexpr std::string_view kCaller = "SegmentController";

BlackScreen& Wipe() { return SceneInstance<BlackScreen>::Require(kCaller); }
Camera& MainCamera() { return Required(Camera::main(), kCaller, "main camera"); }
Transform& PlayerOf(const Ref<Segment>& segment) { return segment->SegmentPlayer()->transform(); }

}  // namespace

void SegmentController::Awake() {
    // The level begins behind a closed black screen.
    _wipeMat = CircleWipeMaterial();
    // The material is shared between scenes and may still hold the radius of the last level, so it
    // is set back here. The first SetCurrentSegment opens it.
    _wipeMat->SetFloat("_Radius", 0);
    // The program plays the phone build: 60 frames a second, one finger.
    Time::SetTargetFrameRate(60);
    Input::SetMultiTouchEnabled(false);
}

void SegmentController::Start() { _joystick = FindFirstObjectByType<FloatingJoystick>(); }

// Does nothing when the scene has no joystick, so a segment can still start there.
void SegmentController::OpenJoystick() {
    if (FloatingJoystick* joystick = _joystick.Get()) joystick->gameObject().SetActive(true);
}

// Before the first segment start there is no player to hold, and the call does nothing.
void SegmentController::PauseGameplay() {
    if (Segment* current = _currentSegment.Get()) current->SegmentPlayer()->DisableMovementTemporary();
}

void SegmentController::ResumeGameplay() {
    if (Segment* current = _currentSegment.Get()) current->SegmentPlayer()->EnableMovement();
}

void SegmentController::CloseJoystick() { _joystick->gameObject().SetActive(false); }

void SegmentController::SetCurrentSegment(Segment& segment) {
    SceneInstance<InterstitialAdManager>::Require(*this).ShowInterstitial(nullptr, true);
    OpenJoystick();
    // Must be read before the assignments below, after which the current segment is always set.
    const bool firstSegment = !_currentSegment;
    _previousSegment = _currentSegment;
    _currentSegment = &segment;
    if (firstSegment) {
        // For segments A then B: at A both references are A, at B the previous is A and the
        // current is B.
        _previousSegment = _currentSegment;
        Wipe().OpenBlackScreen(PlayerOf(_currentSegment), MainCamera());
    }
    // Comes last, so handlers already see both references updated.
    OnCurrentSegmentChange.Invoke(segment);
}

void SegmentController::FailSegment(float delay) {
    Segment& current = *_currentSegment;
    // A life that ends in its final stage counts as completed.
    if (!current.IsFinalSegment) current.IsFailed = true;
    // The failed flag is set before this call, so handlers of the segment's end can read it.
    current.SegmentEnd();
    OnScenarioEnd.Invoke(current);
    Wipe().CloseBlackScreen(PlayerOf(_currentSegment), MainCamera(), delay, true);
}

void SegmentController::RestartSegment(std::string segmentTemplate, std::vector<Ref<SectionLoader>> sectionLoaders,
                                       Vector3 spawnPos, int lifeCount) {
    // Runs on the controller, so it outlives the failed segment's deactivation.
    StartRoutine(RestartRoutine(std::move(segmentTemplate), std::move(sectionLoaders), spawnPos, lifeCount));
}

// The parameters are held by value because they are still read after the 2 s wait, when the
// caller's own may be gone.
Routine SegmentController::RestartRoutine(std::string segmentTemplate, std::vector<Ref<SectionLoader>> sectionLoaders,
                                          Vector3 spawnPos, int lifeCount) {
    Wipe().CloseBlackScreen(PlayerOf(_currentSegment), MainCamera(), 0, false);
    co_await Seconds(2.0f);
    // Taken before the copy starts: SegmentStart below replaces _currentSegment, while this
    // reference stays on the old segment.
    Segment& failed = *_currentSegment;
    failed.gameObject().SetActive(false);

    GameObject& made = Instantiate(Content().LoadTemplate(segmentTemplate), spawnPos, Identity());
    Segment& copy = Required(made.GetComponent<Segment>(), *this, "Segment on the template's top object");
    // Lets the copy be re-created in its turn if it fails too.
    copy.SetSegmentTemplate(failed.SegmentTemplate());
    copy.SegmentStartTime = failed.SegmentStartTime;
    StageLives& lives = Required(copy.SegmentPlayer()->Lives(), *this, "LifePoint under the copy's player");
    // Lives and gate links are put in place before the two phase calls, so elements that react to
    // those phases find the carried-over state.
    lives.CarryLives(lifeCount);
    copy.SetSectionLoaders(sectionLoaders);
    copy.SegmentBeforeStart();
    copy.SegmentStart(true);

    const Ref<Segment> copyRef = &copy;
    const InterfaceRef<StageLives> livesRef = &lives;
    co_await Seconds(0.2f);
    Wipe().OpenBlackScreen(PlayerOf(copyRef), MainCamera(), 0.3f);
    // Waits out the opening before the icon is shown. Counted from the first call, the swap comes
    // at 2.0 s, the opening at 2.2 s and the icon at 2.5 s.
    co_await Seconds(0.3f);
    livesRef->ShowLifePoint();
}

LT_REGISTER_COMPONENT(SegmentController, Component) {
    method("FailSegment", &SegmentController::FailSegment);
    method("OpenJoystick", &SegmentController::OpenJoystick);
    method("CloseJoystick", &SegmentController::CloseJoystick);
}

}  // namespace lifetrail
