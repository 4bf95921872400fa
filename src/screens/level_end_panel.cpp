/*
 * Runs the end of a level from the report board to the scene change. SpawnBoxes fills
 * _lifeReportBoxes, whose order tells ShowLifeReportCO which box is last and ZoomOut where to aim
 * the camera. Once the afterlife sequence has loaded, the coroutine sends the line to one earned
 * box after another; a finished path adds that box's score to currentScore and reveals the box,
 * and ZoomOut follows the final wait. The buttons lead through the interstitial to the two TaskOn
 * handlers, which raise the win or lose event, send the level events and leave the scene.
 */
#include "screens/level_end_panel.h"

#include <algorithm>

#include "platform/data/content_library.h"
#include "platform/data/instantiate.h"
#include "platform/ui/rect_transform.h"
#include "shell/owned_tween.h"
#include "shell/scene_instance.h"
#include "segments/segment.h"
#include "segments/segment_controller.h"
#include "services/ads/interstitial_ad_manager.h"
#include "services/config/remote_config_manager.h"
#include "services/outside_services.h"
#include "shell/event_manager.h"
#include "shell/game_manager.h"
#include "shell/preference_manager.h"
#include "shell/scene_system.h"
#include "shell/game_sounds.h"

namespace lifetrail {

namespace {

const Vector3 kMaskZoomOutPosition(0, 553, 0);
const Vector2 kMaskZoomOutSize(800, 475);

constexpr std::string_view kCaller = "LevelEndPanel";

bool IsFinalSegmentCurrent() {
    return SceneInstance<SegmentController>::Require(kCaller).CurrentSegment()->IsFinalSegment;
}
GameManager& Manager() { return SceneInstance<GameManager>::Require(kCaller); }

/// Places a new copy on the board. A UI element first takes its layout under the board, so the
/// layout keeps the move as its anchored offset instead of re-placing the element later.
void PlaceOnBoard(GameObject& copy, Vector3 localPosition) {
    if (RectTransform* rect = AsRectTransform(&copy.transform())) rect->ForceUpdateRectTransforms();
    copy.transform().SetLocalPosition(localPosition);
}

/// "Order" + level + "_" + scene + "_" + outcome as a progression design event, the level event,
/// then the same name as an analytics event.
void SendLevelEvents(int level, const std::string& scene, const char* outcome,
                     void (RemoteConfigManager::*levelEvent)(int, const std::string&)) {
    // Level 3 begun in a scene named Park gives "Order3_Park_Started". The name is built once, so
    // both services receive the same text.
    const std::string name = "Order" + std::to_string(level) + "_" + scene + "_" + outcome;
    OutsideServices().progression.AddDesignEvent(name);
    RemoteConfigManager& config = SceneInstance<RemoteConfigManager>::Require(kCaller);
    (config.*levelEvent)(level, scene);
    config.SendEvent(name);
}

}  // namespace

// Registers under both types, so the panel can be found as itself or through the StageEndScreen
// interface. The two subscriptions last until OnDestroy, so disabling the panel does not end them.
void LevelEndPanel::Awake() {
    SceneInstance<LevelEndPanel>::Register(*this);
    SceneInstance<StageEndScreen>::Register(*this);
    EventManager::OnAfterLifeSequenceLoad.Add(this, &LevelEndPanel::ShowLifeReport);
    EventManager::OnAfterLifeCompleted.Add(this, &LevelEndPanel::ShowButtons);
}

void LevelEndPanel::OnDestroy() {
    EventManager::OnAfterLifeSequenceLoad.Remove(this, &LevelEndPanel::ShowLifeReport);
    EventManager::OnAfterLifeCompleted.Remove(this, &LevelEndPanel::ShowButtons);
}

void LevelEndPanel::OnEnable() {
    if (!HasBoard()) return;
    SpawnBoxes();
    // Every level starts with no earned events.
    _lifeReportSO->LifeReports.clear();
}

void LevelEndPanel::Start() {
    if (!HasBoard()) return;
    // Buttons returns restart first, and the two names here depend on that order.
    const auto [restart, next] = Buttons("Start");
    if (restart) restart->onClick().AddListener([this] { RestartLevel(); });
    if (next) next->onClick().AddListener([this] { NextLevel(); });

    SendLevelEvents(PreferenceManager::CurrentLevel(), ActiveSceneName(), "Started",
                    &RemoteConfigManager::SendLevelStartEvent);

    // The host's depth buffer setting (24 bits) has no counterpart: render targets carry their own.
    renderTexture = std::make_shared<RenderTexture>(kRenderTextureWidth, kRenderTextureHeight);
    // The raw image and the camera share one texture. The image stays disabled until
    // ShowLifeReport enables it along with the camera and the board.
    rawImage->SetTexture(renderTexture);
    _camera->GetComponent<Camera>()->targetTexture = renderTexture;
    rawImage->SetEnabled(false);
}

float LevelEndPanel::DelayBetweenBoxes() const {
    // The empty case avoids a division by zero. With the default _totalTime of 3 s, four earned
    // events give 0.75 s and none gives 3 s.
    const size_t earned = _lifeReportSO->LifeReports.size();
    return earned == 0 ? _totalTime : _totalTime / static_cast<float>(earned);
}

void LevelEndPanel::SpawnBoxes() {
    for (const Asset<LifeReport>& record : _levelLifeReportsSO->LifeReports) {
        // A record without a sentence gets no box, so ShowLifeReportCO passes over it even when it
        // was earned. LifeReportBox::TypeText relies on this too, as it divides by the number of
        // characters.
        if (record->report.empty()) continue;
        const std::string& path = record->isEnd ? _endTemplate : _lifeReportBoxTemplate;
        GameObject& copy = Instantiate(Content().LoadTemplate(path), &_masterContainer->transform());
        LifeReportBox& box = Required(copy.GetComponent<LifeReportBox>(), *this, "LifeReportBox on " + path);
        box.SetLifeReport(record);
        // With the default offsets a record at (2, -1) lands at (2060, -300).
        PlaceOnBoard(copy, Vector3(record->position.x * xOffset, record->position.y * yOffset, 0));
        _lifeReportBoxes.push_back(&box);
    }
    GameObject& start = Instantiate(Content().LoadTemplate(_startTemplate), &_masterContainer->transform());
    PlaceOnBoard(start, vec3::zero);
    // The start marker is not in _lifeReportBoxes; it gives the line's first path a place to leave
    // from.
    latestBox = &start;
}

void LevelEndPanel::ShowLifeReport() {
    PlayGameMusic(GameMusic::MapAndReport);
    _camera->SetActive(true);
    _renderTexture->SetActive(true);
    _masterContainer->SetActive(true);
    rawImage->SetEnabled(true);
    StartRoutine(ShowLifeReportCO());
}

Routine LevelEndPanel::ShowLifeReportCO() {
    // All boxes fade in together, and the wait below lets them finish before the line moves: with
    // four earned events and the default times it is 0.75 + 0.3 = 1.05 s, against a fade of 0.3 s.
    for (const Ref<LifeReportBox>& box : _lifeReportBoxes) box->RevealBox();
    co_await Seconds(DelayBetweenBoxes() + boxRevealTime);
    // A copy: the earned list is a shared asset that a button may replace meanwhile.
    const std::vector<Asset<LifeReport>> earned = _lifeReportSO->LifeReports;
    for (const Asset<LifeReport>& record : earned) {
        // The box is looked up by its record, so a record listed twice leads to the same box twice
        // and its score counts twice.
        auto found = std::find_if(_lifeReportBoxes.begin(), _lifeReportBoxes.end(),
                                  [&](const Ref<LifeReportBox>& box) { return box->report == record; });
        if (found == _lifeReportBoxes.end()) continue;  // not on the board: no wait, no score
        LifeReportBox& box = **found;
        // Last means last on the board, not last earned: when the final box was not earned, no box
        // takes the total.
        const bool isLast = box.report == _lifeReportBoxes.back()->report;
        MoveLineBetweenBoxes(box, isLast);
        // The path runs on its own as a tween, so this wait is what spaces the boxes: 0.45 + 0.3 =
        // 0.75 s by default.
        co_await Seconds(boxDuration + boxRevealTime);
    }
    co_await Seconds(boxRevealTime);
    ZoomOut();
}

void LevelEndPanel::MoveLineBetweenBoxes(LifeReportBox& newBox, bool isLast) {
    Transform& line = _lineObject->transform();
    // With no place to travel from, the line is put at the box at once, offset by 1 in z, and the
    // next path starts from there.
    if (!latestBox) {
        line.SetPosition(newBox.transform().position() + Vector3(0, 0, 1));
        latestBox = &newBox.gameObject();
        return;
    }
    const Vector3 p1 = latestBox->transform().position();
    const Vector3 p4 = newBox.transform().position();
    const float middleHeight = (p1.y + p4.y) / 2;
    // The path goes half the height, then across, then the other half: from (0, 0) to (1030, 300)
    // it turns at (0, 150) and (1030, 150). The leg to p1 brings the line onto its starting box,
    // or holds it there for a quarter of the time.
    const Vector3 p2(p1.x, middleHeight, p4.z);
    const Vector3 p3(p4.x, middleHeight, p4.z);
    const float leg = DelayBetweenBoxes() * 0.25f;
    // One sequence owned by the panel: the line's four legs end with it, and so does the arrival.
    Sequence path = OwnedBy(*this, Sequence::Create());
    for (const Vector3& point : {p1, p2, p3, p4}) path.Append(Tween::Move(line, point, leg).SetEase(Ease::Linear));
    Ref<LifeReportBox> boxRef = &newBox;
    path.OnComplete([this, boxRef, isLast] {
        // The score is added before Reveal, because the last box reads currentScore there to show
        // the sign of the total.
        currentScore += boxRef->report->score;
        if (boxRef->report->score != 0) PlayGameSound(GameSound::ScoreTick);
        boxRef->Reveal(boxRevealTime, isLast);
    });
    latestBox = &newBox.gameObject();
}

void LevelEndPanel::ZoomOut() {
    Transform& cameraTransform = _camera->transform();
    // The camera joins the board first, because its move below is given in the board's local
    // coordinates. Listeners of the event run before the zoom-out tweens are created.
    cameraTransform.SetParent(&_masterContainer->transform(), true);
    OnLifeReportsCompleted.Invoke();

    // An empty board has no last box: the camera stays centred.
    const float x = _lifeReportBoxes.empty() ? 0 : _lifeReportBoxes.back()->report->position.x * 0.5f * xOffset;
    OwnedBy(*this, Tween::LocalMove(maskImage->transform(), kMaskZoomOutPosition, cameraZoomOutTime))
        .SetEase(Ease::Linear);
    RectTransform& mask = Required(maskImage->GetComponent<RectTransform>(), *this, "RectTransform on the mask image");
    Ref<RectTransform> maskRef = &mask;
    OwnedBy(*this, Tween::Value([maskRef] { return maskRef->size(); },
                                [maskRef](Vector2 size) { maskRef->SetSize(size); }, kMaskZoomOutSize,
                                cameraZoomOutTime));
    // Half the last box's x puts the camera midway between the start marker at 0 and that box: a
    // last record at x 4 gives 4 * 0.5 * 1030 = 2060. ReportPan computes the same middle, so the
    // two must change together.
    OwnedBy(*this, Tween::LocalMove(cameraTransform, Vector3(x, 0, cameraZoomOutZPosition), cameraZoomOutTime))
        .SetEase(Ease::Linear);
}

std::array<Button*, 2> LevelEndPanel::Buttons(const char* call) const {
    const std::array<Button*, 2> buttons = {_restartButton.Get(), _nextLevelButton.Get()};
    if (!buttons[0] || !buttons[1])
        LogError("screens: LevelEndPanel on '" + gameObject().Path() + "': " + call + ": " +
                 (buttons[0] ? "_nextLevelButton is" : buttons[1] ? "_restartButton is" : "_restartButton and _nextLevelButton are") +
                 " not set; going on without");
    return buttons;
}

void LevelEndPanel::ShowButtons() {
    for (Button* button : Buttons("ShowButtons"))
        if (button) button->gameObject().SetActive(true);
}

void LevelEndPanel::SetButtonsInteractable(bool interactable, const char* call) {
    for (Button* button : Buttons(call))
        if (button) button->SetInteractable(interactable);
}

void LevelEndPanel::RestartLevel() {
    // Both buttons are locked before the ad call, so a second press cannot start another exit
    // while the callback is pending.
    SetButtonsInteractable(false, "RestartLevel");
    // The callback tests this Ref and does nothing if the panel has gone in the meantime.
    Ref<LevelEndPanel> self = this;
    SceneInstance<InterstitialAdManager>::Require(*this).ShowInterstitial([self] {
        if (self) self->TaskOnRestartButtonClick();
    }, false);
}

void LevelEndPanel::NextLevel() {
    SetButtonsInteractable(false, "NextLevel");
    Ref<LevelEndPanel> self = this;
    SceneInstance<InterstitialAdManager>::Require(*this).ShowInterstitial([self] {
        if (self) self->TaskOnNextButtonClick();
    }, false);
}

void LevelEndPanel::TaskOnRestartButtonClick() {
    _lifeReportSO->ResetData();
    // Restarting from the final segment raises the win event, from an earlier one the lose event.
    // isRestart is set first so that listeners of the win event can already read it.
    if (IsFinalSegmentCurrent()) {
        Manager().isRestart = true;
        EventManager::WinEvent();
    } else {
        EventManager::LoseEvent();
    }
    SendLevelEvents(PreferenceManager::CurrentLevel(), ActiveSceneName(), "Restarted",
                    &RemoteConfigManager::SendLevelRestartEvent);
    EventManager::SceneEndEvent();
    EventManager::SceneLoadEvent();
}

void LevelEndPanel::TaskOnNextButtonClick() {
    _lifeReportSO->ResetData();
    // Here the flag belongs to the other branch: going on from an earlier segment raises the lose
    // event with isFailPass already set, while the final segment is a plain win.
    if (IsFinalSegmentCurrent()) {
        EventManager::WinEvent();
    } else {
        Manager().isFailPass = true;
        EventManager::LoseEvent();
    }
    // The level advances after a loss as well as a win: leaving level 4 stores 5. The scene name
    // is read next, before the map scene starts to load.
    PreferenceManager::SetCurrentLevel(PreferenceManager::CurrentLevel() + 1);
    // The completion events carry the new level number with the finished level's scene name.
    SendLevelEvents(PreferenceManager::CurrentLevel(), ActiveSceneName(), "Completed",
                    &RemoteConfigManager::SendLevelCompletedEvent);
    EventManager::SceneEndEvent();
    StartRoutine(SceneSystem::LoadMapScene());
}

// Run-time state, such as renderTexture, latestBox, currentScore and the list of boxes, is not
// registered.
LT_REGISTER_COMPONENT(LevelEndPanel, Component) {
    field("CircleTransitionTime", &LevelEndPanel::CircleTransitionTime).range(0, 10).unit("s").doc("the afterlife's opening wipe");
    field("xOffset", &LevelEndPanel::xOffset).doc("board units per unit of a box's x");
    field("yOffset", &LevelEndPanel::yOffset).doc("board units per unit of a box's y");
    field("_camera", &LevelEndPanel::_camera).doc("the report camera, rendering the board into the texture");
    field("_renderTexture", &LevelEndPanel::_renderTexture).doc("activated with the camera and the board");
    field("_masterContainer", &LevelEndPanel::_masterContainer).doc("the board");
    field("_startTemplate", &LevelEndPanel::_startTemplate).doc("template of the start marker");
    field("_endTemplate", &LevelEndPanel::_endTemplate).doc("template of the box of records with isEnd");
    field("_restartButton", &LevelEndPanel::_restartButton);
    field("_nextLevelButton", &LevelEndPanel::_nextLevelButton);
    field("_totalTime", &LevelEndPanel::_totalTime).range(0.1, 60).unit("s").doc("time the line spreads over the earned events");
    field("_lifeReportSO", &LevelEndPanel::_lifeReportSO).doc("the shared list of earned events");
    field("_levelLifeReportsSO", &LevelEndPanel::_levelLifeReportsSO).doc("this level's complete board");
    field("_lifeReportBoxTemplate", &LevelEndPanel::_lifeReportBoxTemplate).doc("template of the ordinary box");
    field("boxRevealTime", &LevelEndPanel::boxRevealTime).range(0, 10).unit("s").doc("time to type out a box");
    field("boxDuration", &LevelEndPanel::boxDuration).range(0, 10).unit("s").doc("extra wait per earned box");
    field("maskImage", &LevelEndPanel::maskImage).doc("in front of the board; moved and resized at zoom-out");
    field("rawImage", &LevelEndPanel::rawImage).doc("shows the render texture");
    field("cameraZoomOutTime", &LevelEndPanel::cameraZoomOutTime).range(0, 10).unit("s").doc("the report camera's zoom-out");
    field("cameraZoomOutZPosition", &LevelEndPanel::cameraZoomOutZPosition)
        .doc("the report camera's depth after the zoom-out (board units)");
    field("_lineObject", &LevelEndPanel::_lineObject).doc("the head of the travelling line");
    method("ShowLifeReport", &LevelEndPanel::ShowLifeReport);
    method("ShowButtons", &LevelEndPanel::ShowButtons);
    method("RestartLevel", &LevelEndPanel::RestartLevel);
    method("NextLevel", &LevelEndPanel::NextLevel);
}

}  // namespace lifetrail
