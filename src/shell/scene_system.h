#pragma once
// SceneSystem: one per scene. On the scene's first frame it takes the remote level order and does
// what the scene's role asks; in every scene it answers OnSceneLoad by loading the level that
// "CurrentLevel" names through the level order.
//
// Build order (the level arithmetic depends on it): logo 0, loading 1, map 2, levels from 3;
// level number v (1-based) is build index v + 2.

#include <string>
#include <vector>

#include "shell/game.h"
#include "shell/scene_instance.h"
#include "shell/scene_types.h"

namespace lifetrail {

class SceneSystem : public Component {
    LT_REFLECT(SceneSystem);

public:
    static constexpr int kLogoBuildIndex = 0;
    static constexpr int kLoadingBuildIndex = 1;
    static constexpr int kMapBuildIndex = 2;
    static constexpr int kFirstLevelBuildIndex = 3;

    /// The first live SceneSystem created; later copies are not registered.
    static constexpr InstanceRule kInstanceRule = InstanceRule::FirstKept;

    SceneTypes sceneType = SceneTypes::None;
    bool interstitialLoadingScene = false;  // load after 0.5 s, asynchronously
    bool singleSceneGame = false;           // every level load goes to build index 2
    /// Play order: entry i is the 1-based level played as the (i+1)-th level, wrapping around.
    std::vector<int> LevelOrder;

    /// Loads the current level again (the restart button).
    void RestartGame();
    /// The OnSceneLoad handler.
    void SceneEndSceneSystem();
    /// Waits 0.2 s, then loads the map. The caller runs it on a component of its own, so the
    /// load is dropped when that component's object goes away first.
    static Routine LoadMapScene();
    /// Replaces the order whole, length included; an empty one falls back to build order.
    void SetNewLevelOrder(const std::vector<int>& newlevelOrder);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    /// Build index of the level to play now; -1 when the build holds no level scene.
    int SceneToLoad() const;
    int BuildOrderScene(int n, int sceneCount) const;
    void LoadLevel();
    void SetEvents(bool enable);
    Routine LogoRoutine();
    Routine LoadingRoutine();
};

/// The active scene's name: the level's name in analytics and segment tags.
std::string ActiveSceneName();

}  // namespace lifetrail
