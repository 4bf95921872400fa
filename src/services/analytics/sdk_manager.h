#pragma once
// SDKManager: starts the social, progression analytics and attribution services (in the logo
// scene) and sends a progression event at the start and at the end of every level scene.
// May sit in several scenes; the first live one is `instance`.

#include <string>

#include "platform/sdk/attribution.h"
#include "platform/sdk/progression_analytics.h"
#include "shell/game.h"
#include "shell/scene_instance.h"

namespace lifetrail {

class SDKManager : public Component {
    LT_REFLECT(SDKManager);

public:
    static constexpr const char* kAnalyticsBuild = "1.6";

    /// The first live SDKManager created; later copies are not registered.
    static constexpr InstanceRule kInstanceRule = InstanceRule::FirstKept;

    AttributionEnvironment attributionEnvironment = AttributionEnvironment::Sandbox;  // designer-set
    /// The attribution app token (12 lower-case letters and digits); from the build settings.
    std::string attributionAppToken;

    /// The social service's hide/show notification: the game is held paused while hidden. Static:
    /// the notification outlives the logo scene's SDKManager that asked for it.
    static void OnHideGame(bool isGameShown);
    void SceneStartSDKManager();
    void SceneEndSDKManager();
    void WinSDKManager(bool isRestartLevel);
    void FailSDKManager(bool isFailPass);

    /// "Level_" + the level in at least three digits: 7 -> "Level_007", 1234 -> "Level_1234".
    static std::string ProgressionLevelName(int level);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void InitCallback();
    void OnTrackingAuthorization(TrackingAuthorization outcome);
};

}  // namespace lifetrail
