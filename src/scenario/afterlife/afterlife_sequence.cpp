/*
 * Stages the afterlife scene in two halves, each started by an event that Start subscribes to and
 * each closed by raising an event on EventManager. The first half stores the current segment's
 * data, which the second reads to choose the accessory, so the order of the halves matters.
 * _isSpecial splits both: the special ending spawns the ghost in the first half, the ordinary one
 * in the second. Later steps reach the ghost through _ghostTransform, and delays are chained
 * through tween completions or a routine.
 */
#include "scenario/afterlife/afterlife_sequence.h"

#include "platform/anim/animator.h"
#include "platform/data/content_library.h"
#include "platform/data/instantiate.h"
#include "scenario/afterlife/ghost.h"
#include "screens/circle_transition.h"
#include "screens/level_end_panel.h"
#include "shell/owned_tween.h"
#include "shell/scene_instance.h"
#include "segments/segment.h"
#include "segments/segment_controller.h"
#include "shell/event_manager.h"
#include "shell/game_sounds.h"

namespace lifetrail {

namespace {

constexpr const char* kBaseColor = "_BaseColor";
constexpr float kGraveLift = 10;
constexpr float kGraveDropDelay = 1.5f;
constexpr float kGraveDropTime = 0.7f;
constexpr float kGraveShakeTime = 0.3f;
constexpr float kWaveDelay = 0.7f;
constexpr float kGhostFadeDelay = 0.3f;
constexpr float kGhostFadeTime = 1;
constexpr float kAccessoryGrowTime = 1.3f;
constexpr float kMoveDelay = 0.5f;
constexpr float kMoveTime = 1;
constexpr float kMoveDistance = 4;

constexpr std::string_view kCaller = "AfterLifeSequence";

LevelEndPanel& EndScreen() { return SceneInstance<LevelEndPanel>::Require(kCaller); }
CircleTransition& Wipe() { return SceneInstance<CircleTransition>::Require(kCaller); }

// The animator may sit on a child of the ghost, whereas CreateHeadAccessory looks for the Ghost
// component on the root only.
Animator& GhostAnimator(Transform& ghost) {
    return Required(ghost.gameObject().GetComponentInChildren<Animator>(), kCaller, "Animator on the ghost");
}

/// One row of the accessory table.
struct Accessory {
    const std::string* templatePath;
    Ref<GameObject> light;
    float finalScale;
    float verticalMove;  // + up to heaven, - down to hell
};

}  // namespace

void AfterLifeSequence::Start() {
    // Taken before the wipe handler is connected, because that handler switches this camera on
    // without checking it.
    _afterLifeCam = GetComponent<Camera>();
    _subscriptions.push_back(Wipe().OnBlackScreenClose.Connect(this, &AfterLifeSequence::StartAfterLifeSequence));
    _subscriptions.push_back(EndScreen().OnLifeReportsCompleted.Connect(this, &AfterLifeSequence::CreateGhost));
}

void AfterLifeSequence::StartAfterLifeSequence() {
    _currentSegmentData = SceneInstance<SegmentController>::Require(*this).CurrentSegment()->SegmentData();
    _afterLifeCam->SetEnabled(true);
    _gamePlayCam->SetEnabled(false);
    const float wipeTime = EndScreen().CircleTransitionTime;

    if (_isSpecial) {
        _graveStoneTransform->gameObject().SetActive(false);
        const Vector3 spawn = _ghostSpawnPoint->localPosition();
        // Centres the opening on the ghost in x and z but keeps the point's own height: a spawn at
        // (2, 0, 5) and a point at y = 1.5 give (2, 1.5, 5). Both are local positions, so they
        // match only under equivalent parents.
        _blackScreenOpenPoint->SetLocalPosition(Vector3(spawn.x, _blackScreenOpenPoint->localPosition().y, spawn.z));
        Wipe().OpenBlackScreen(*_blackScreenOpenPoint, *_afterLifeCam, wipeTime);
        // Has to come before the routine, which animates the ghost through _ghostTransform.
        SpawnGhost();
        StartRoutine(SpecialEndingRoutine());
        return;
    }

    Wipe().OpenBlackScreen(*_blackScreenOpenPoint, *_afterLifeCam, wipeTime);
    // Both materials become fully transparent now, so a ghost drawn with them starts invisible
    // when CreateGhost spawns it later. The special branch has already returned and leaves their
    // colours alone.
    _ghostMat->SetColor(kBaseColor, Color(0, 0, 0, 0));
    _ghostMat2->SetColor(kBaseColor, Color(0, 0, 0, 0));
    Transform& stone = *_graveStoneTransform;
    // The authored position is saved before the lift because it is the tween's target: a stone
    // placed at y = 0 is raised to 10 and falls back to 0.
    const Vector3 resting = stone.position();
    stone.SetPosition(resting + Vector3(0, kGraveLift, 0));
    Ref<Transform> stoneRef = &stone;
    OwnedBy(*this, Tween::Move(stone, resting, kGraveDropTime))
        .SetEase(Ease::Linear)
        .SetDelay(kGraveDropDelay)
        .OnComplete([this, stoneRef] {
            OwnedBy(*this, Tween::ShakeScale(*stoneRef, kGraveShakeTime, Vector3(0, 0.3f, 0), 1, 1, true))
                .OnComplete([] { EventManager::OnAfterLifeSequenceLoad.Invoke(); });
        });
}

// The load event waits for the wave delay plus the wipe's duration: with a CircleTransitionTime of
// 1 the ghost waves at 0.7 s and the event follows at 1.7 s.
Routine AfterLifeSequence::SpecialEndingRoutine() {
    co_await Seconds(kWaveDelay);
    GhostAnimator(*_ghostTransform).SetTrigger("Wave");
    co_await Seconds(EndScreen().CircleTransitionTime);
    EventManager::OnAfterLifeSequenceLoad.Invoke();
}

void AfterLifeSequence::SpawnGhost() {
    GameObject& ghost = Instantiate(Content().LoadTemplate(_currentSegmentData.Ghost), _ghostSpawnPoint->position(),
                                    Euler(0, -180, 0), &transform());
    _ghostTransform = &ghost.transform();
}

void AfterLifeSequence::CreateGhost() {
    if (_isSpecial) {
        GhostAnimator(*_ghostTransform).SetTrigger("Dance");
        // Raised at once, without waiting for the dance to finish.
        EventManager::OnAfterLifeCompleted.Invoke();
        return;
    }
    SpawnGhost();
    OwnedBy(*this, Tween::ToColor(_ghostMat, kBaseColor, _color, kGhostFadeTime)).SetDelay(kGhostFadeDelay);
    // Both fades share delay and duration, so only this one carries the completion; putting it on
    // both would create two accessories.
    OwnedBy(*this, Tween::ToColor(_ghostMat2, kBaseColor, _color, kGhostFadeTime))
        .SetDelay(kGhostFadeDelay)
        .OnComplete([this] { CreateHeadAccessory(); });
}

void AfterLifeSequence::CreateHeadAccessory() {
    Accessory accessory;
    // Chooses template, light, final scale and direction together. The sign of verticalMove also
    // selects the sound further down, so a new row needs a non-zero value with the right sign.
    switch (_currentSegmentData.AfterLife) {
        case SegmentDataSO::AfterLifeType::Heaven: accessory = {&_halo, _heavenLight, 4.5f, kMoveDistance}; break;
        case SegmentDataSO::AfterLifeType::Hell: accessory = {&_devilHorns, _hellLight, 4.7f, -kMoveDistance}; break;
        default:
            // Without its final event the end screen would never show its buttons.
            LogError("afterlife: AfterLifeSequence on '" + gameObject().Path() + "': AfterLife value " +
                     std::to_string(static_cast<int>(_currentSegmentData.AfterLife)) +
                     " has no accessory; the afterlife ends here");
            EventManager::OnAfterLifeCompleted.Invoke();
            return;
    }

    Transform& ghost = *_ghostTransform;
    GameObject& made = Instantiate(Content().LoadTemplate(*accessory.templatePath), &ghost);
    Transform& headPoint = *Required(ghost.gameObject().GetComponent<Ghost>(), *this, "Ghost on the ghost").HeadAccessoryPoint();
    made.transform().SetParent(&headPoint);
    // Drops any offset left by the template or the change of parent, so the accessory sits on the
    // head point.
    made.transform().SetLocalPosition(vec3::zero);
    accessory.light->SetActive(true);
    PlayGameSound(accessory.verticalMove > 0 ? GameSound::Heaven : GameSound::Hell);

    Ref<Transform> ghostRef = &ghost;
    // The completion callback runs after this function has returned, so it captures copies instead
    // of referring to the local accessory.
    const float finalScale = accessory.finalScale;
    const float verticalMove = accessory.verticalMove;
    OwnedBy(*this, Tween::Scale(made.transform(), Vector3(finalScale), kAccessoryGrowTime))
        .From(Vector3(0))
        .SetEase(Ease::OutBack)
        .OnComplete([this, ghostRef, verticalMove] {
            const AnimationCurve curve = _animationCurve;
            // The target is computed when the growth ends, from where the ghost stands then: at y
            // = 1 it rises to 5 for heaven or sinks to -3 for hell. The easing holds its own copy
            // of the curve.
            OwnedBy(*this, Tween::Move(*ghostRef, ghostRef->position() + Vector3(0, verticalMove, 0), kMoveTime))
                .SetDelay(kMoveDelay)
                .SetEase([curve](float t) { return curve.Evaluate(t); })
                .OnComplete([] { EventManager::OnAfterLifeCompleted.Invoke(); });
        });
}

LT_REGISTER_COMPONENT(AfterLifeSequence, Component) {
    field("_isSpecial", &AfterLifeSequence::_isSpecial).doc("no grave stone, no accessory; the ghost waves and dances");
    field("_blackScreenOpenPoint", &AfterLifeSequence::_blackScreenOpenPoint).doc("the wipe opens around it");
    field("_ghostSpawnPoint", &AfterLifeSequence::_ghostSpawnPoint);
    field("_graveStoneTransform", &AfterLifeSequence::_graveStoneTransform);
    field("_ghostMat", &AfterLifeSequence::_ghostMat).doc("the ghost templates' materials, faded in");
    field("_ghostMat2", &AfterLifeSequence::_ghostMat2).doc("the ghost templates' materials, faded in");
    field("_color", &AfterLifeSequence::_color).doc("what the ghost materials fade to");
    field("_halo", &AfterLifeSequence::_halo).doc("template of the heaven accessory");
    field("_devilHorns", &AfterLifeSequence::_devilHorns).doc("template of the hell accessory");
    field("_heavenLight", &AfterLifeSequence::_heavenLight);
    field("_hellLight", &AfterLifeSequence::_hellLight);
    field("_gamePlayCam", &AfterLifeSequence::_gamePlayCam);
    field("_animationCurve", &AfterLifeSequence::_animationCurve).doc("ease of the final rise or descent");
    method("StartAfterLifeSequence", &AfterLifeSequence::StartAfterLifeSequence);
    method("CreateGhost", &AfterLifeSequence::CreateGhost);
}

}  // namespace lifetrail
