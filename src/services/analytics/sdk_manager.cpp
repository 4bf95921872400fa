/*
 * Starts the social, progression and attribution services and reports how each level begins and
 * ends. Awake subscribes to the scene events and brings up the social SDK, while Start sets up the
 * other two in the Logo scene. A scene start sends a Start event; a scene end reads the
 * GameManager's flags and sends Complete or Fail. The level number comes from PreferenceManager,
 * which may have moved on by then, so the win and fail paths correct it.
 */
#include "services/analytics/sdk_manager.h"

#include <cstdio>

#include "services/game_pause.h"
#include "services/outside_services.h"
#include "shell/event_manager.h"
#include "shell/game_manager.h"
#include "shell/preference_manager.h"
#include "shell/scene_system.h"

namespace lifetrail {
namespace {

// Pads to at least three digits and cuts nothing off: 7 gives 007, 42 gives 042 and 1234 stays
// 1234. The buffer has room for any 32-bit int with its sign and terminator.
std::string ThreeDigits(int level) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", level);
    return digits;
}
}  // namespace

std::string SDKManager::ProgressionLevelName(int level) { return "Level_" + ThreeDigits(level); }

void SDKManager::Awake() {
    SceneInstance<SDKManager>::Register(*this);
    attributionAppToken = CurrentBuildSettings().attributionAppToken;
    EventManager::OnSceneStart.Add(this, &SDKManager::SceneStartSDKManager);
    EventManager::OnSceneEnd.Add(this, &SDKManager::SceneEndSDKManager);
    Social& social = OutsideServices().social;
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        // Init may report back after this component has gone, so the callback holds a Ref and
        // tests it before use. OnHideGame uses no instance state and needs no such test.
        Ref<SDKManager> self(this);
        social.Init([self] { if (self) self->InitCallback(); }, &SDKManager::OnHideGame);
    }
}

void SDKManager::OnDisable() {
    EventManager::OnSceneStart.Remove(this, &SDKManager::SceneStartSDKManager);
    EventManager::OnSceneEnd.Remove(this, &SDKManager::SceneEndSDKManager);
}

void SDKManager::Start() {
    SceneSystem* sceneSystem = SceneInstance<SceneSystem>::Find();
    if (!sceneSystem) throw MissingObjectError("SDKManager: the scene has no SceneSystem");
    // In other scenes Start does no more than check that a SceneSystem exists, so moving through
    // levels does not set up these services again.
    if (sceneSystem->sceneType != SceneTypes::Logo) return;
    Services& services = OutsideServices();
    services.progression.ConfigureBuild(kAnalyticsBuild);
    services.progression.Initialize();
    Ref<SDKManager> self(this);
    services.progression.RequestTrackingAuthorization([self](TrackingAuthorization outcome) {
        if (self) self->OnTrackingAuthorization(outcome);
    });
    services.attribution.Start({attributionAppToken, attributionEnvironment,
                                CurrentBuildSettings().attributionAppSecret, true});
}

void SDKManager::InitCallback() {
    Social& social = OutsideServices().social;
    if (social.IsInitialized())
        social.ActivateApp();
    else
        Log("Failed to initialize the social SDK");
}

// Initialises again once the tracking request is answered; the outcome is ignored, so a refusal
// leads to the same call.
void SDKManager::OnTrackingAuthorization(TrackingAuthorization) { OutsideServices().progression.Initialize(); }

// Uses a pause reason of its own, so its release names a different hold from the one taken around
// an interstitial.
void SDKManager::OnHideGame(bool isGameShown) {
    if (isGameShown)
        GamePause::Release(PauseReason::GameHidden);
    else
        GamePause::Hold(PauseReason::GameHidden);
}

void SDKManager::SceneStartSDKManager() {
    const std::string digits = ThreeDigits(PreferenceManager::CurrentLevel());
    OutsideServices().progression.AddProgressionEvent(ProgressionStatus::Start, "Level_" + digits);
    Log("Event Debug Level Start Order_" + digits);
}

// A win looks only at isRestart and a loss only at isFailPass; a scene that ends without a
// GameManager throws before anything is sent.
void SDKManager::SceneEndSDKManager() {
    GameManager* gameManager = SceneInstance<GameManager>::Find();
    if (!gameManager) throw MissingObjectError("SDKManager: the scene has no GameManager");
    if (gameManager->didWin)
        WinSDKManager(gameManager->isRestart);
    else
        FailSDKManager(gameManager->isFailPass);
}

// After a win on level 7, the next button has stored 8, and 8 - 1 reports Level_007; on a restart
// the stored 7 is reported as it is.
void SDKManager::WinSDKManager(bool isRestartLevel) {
    // The next button stores the incremented level before the scene ends; restart does not.
    const int current = PreferenceManager::CurrentLevel();
    const std::string digits = ThreeDigits(isRestartLevel ? current : current - 1);
    OutsideServices().progression.AddProgressionEvent(ProgressionStatus::Complete, "Level_" + digits);
    Log("Event Debug Level Win Order_" + digits);
}

// The flag works the opposite way to isRestartLevel: when set, one is subtracted, so a stored 8
// reports Level_007; when clear, a stored 7 reports Level_007.
void SDKManager::FailSDKManager(bool isFailPass) {
    const int current = PreferenceManager::CurrentLevel();
    const std::string digits = ThreeDigits(isFailPass ? current - 1 : current);
    OutsideServices().progression.AddProgressionEvent(ProgressionStatus::Fail, "Level_" + digits);
    Log("Event Debug Level Fail Order_" + digits);
}

LT_REGISTER_ENUM(AttributionEnvironment, {"Sandbox", AttributionEnvironment::Sandbox},
                 {"Production", AttributionEnvironment::Production});

LT_REGISTER_COMPONENT(SDKManager, Component) {
    field("attributionEnvironment", &SDKManager::attributionEnvironment);
}

}  // namespace lifetrail
