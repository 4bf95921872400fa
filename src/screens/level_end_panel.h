#pragma once
// LevelEndPanel: the end-of-level screen. On the level's load it builds the life report board
// (one box per record of the level's board) and clears the shared list of earned events. When
// the afterlife scene is in place it plays the report: a line travels from box to box through
// the earned events in the order earned, each reached box types its text and adds its score,
// then the report camera zooms out over the board (OnLifeReportsCompleted). When the afterlife
// has finished it shows the next-level and restart buttons.
//
// Timing: with n earned events, DelayBetweenBoxes() = _totalTime / n; the line's four legs to a
// box take one DelayBetweenBoxes() together, and the report waits boxDuration + boxRevealTime
// per box. With nothing earned the delay is _totalTime, so the report still completes.
//
// A panel without a board asset (_levelLifeReportsSO unset) only carries CircleTransitionTime:
// it builds nothing, sends no level-start events and makes no render texture.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/scene/camera.h"
#include "platform/render/scene/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "segments/life_report.h"
#include "screens/life_report_box.h"
#include "segments/stage_screens.h"
#include "shell/game.h"
#include "shell/scene_instance.h"

namespace lifetrail {

class LevelEndPanel : public Component, public StageEndScreen {
    LT_REFLECT(LevelEndPanel);

public:
    /// The last LevelEndPanel created counts.
    static constexpr InstanceRule kInstanceRule = InstanceRule::LastKept;

    static constexpr int kRenderTextureWidth = 828;
    static constexpr int kRenderTextureHeight = 1792;

    float CircleTransitionTime = 0.5f;  // seconds of the afterlife's opening wipe
    float WipeSeconds() const override { return CircleTransitionTime; }
    float xOffset = 1030;               // board units to a box's local x
    float yOffset = 300;                // board units to a box's local y

    /// Raised when the line has visited every earned box and the zoom-out starts.
    Event<> OnLifeReportsCompleted;

    float boxRevealTime = 0.3f;           // typing time of a box, also part of the waits
    float boxDuration = 0.45f;            // extra wait per earned box
    Ref<Image> maskImage;                 // in front of the board; moved and resized at zoom-out
    Ref<RawImage> rawImage;               // shows the render texture
    std::shared_ptr<RenderTexture> renderTexture;  // made on the first frame
    float cameraZoomOutTime = 0.5f;
    float cameraZoomOutZPosition = -14500;
    Ref<GameObject> latestBox;            // where the line is now
    int currentScore = 0;                 // the running total

    int GetScore() const { return currentScore; }
    /// The report window's size once zoomed out, in canvas units (the raw image shows one texel of
    /// the render texture per unit).
    static Vector2 ZoomedOutWindowSize() { return {800, 475}; }
    /// Where the zoom-out takes the report camera, in the board's space.
    Vector3 ZoomedOutCameraPosition() const;
    /// The boxes of the board, in board order.
    const std::vector<Ref<LifeReportBox>>& LifeReportBoxes() const { return _lifeReportBoxes; }
    /// _totalTime spread over the earned events (_totalTime itself when none was earned).
    float DelayBetweenBoxes() const;
    bool HasBoard() const { return static_cast<bool>(_levelLifeReportsSO); }
    /// This level's complete board (may be empty), for content checks.
    const Asset<LifeReportSO>& LevelBoard() const { return _levelLifeReportsSO; }

    /// The afterlife scene is in place: plays the report.
    void ShowLifeReport();
    /// The afterlife has finished: shows both buttons.
    void ShowButtons();
    /// Button handlers: both buttons stop taking presses, then the interstitial check runs and
    /// its callback leaves the level.
    void RestartLevel();
    void NextLevel();
    void TaskOnRestartButtonClick();
    void TaskOnNextButtonClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SpawnBoxes();
    Routine ShowLifeReportCO();
    void MoveLineBetweenBoxes(LifeReportBox& newBox, bool isLast);
    void ZoomOut();
    /// The two buttons, restart first; one that is not set is null, after one error line naming
    /// the panel and `call`, and the screen goes on without it.
    std::array<Button*, 2> Buttons(const char* call) const;
    void SetButtonsInteractable(bool interactable, const char* call);

    Ref<GameObject> _camera;           // the report camera, rendering the board into the texture
    Ref<GameObject> _renderTexture;    // activated with the camera and the board
    Ref<GameObject> _masterContainer;  // the board
    std::string _startTemplate;        // template of the start marker
    std::string _endTemplate;          // template of the box of records with isEnd
    Ref<Button> _restartButton, _nextLevelButton;
    float _totalTime = 3;              // seconds spread over the earned events
    Asset<LifeReportSO> _lifeReportSO;         // the shared list of earned events
    Asset<LifeReportSO> _levelLifeReportsSO;   // this level's complete board
    std::vector<Ref<LifeReportBox>> _lifeReportBoxes;
    std::string _lifeReportBoxTemplate;  // template of the ordinary box
    Ref<GameObject> _lineObject;         // the head of the travelling line

};

}  // namespace lifetrail
