/*
 * Moves the game from scene to scene by build index. On the first frame Start takes over a fetched
 * level order and then acts on the scene type: the logo leads to the loading scene, and loading
 * leads to a level. The restart call and the OnSceneLoad event meet in LoadLevel, which loads at
 * once or through the delayed routine; both ways ask SceneToLoad for the index.
 */
#include "shell/scene_system.h"

#include <string>

#include "platform/data/scene_manager.h"
#include "shell/level_order_source.h"
#include "shell/event_manager.h"
#include "shell/preference_manager.h"
#include "shell/game_sounds.h"

namespace lifetrail {
namespace {
}  // namespace

void SceneSystem::Awake() {
    SceneInstance<SceneSystem>::Register(*this);
    StartGameSounds();
    SetEvents(true);
}

void SceneSystem::Start() {
    // The remote manager outlives scene changes: an order fetched meanwhile applies from here on.
    if (const LevelOrderSource* remote = SceneInstance<LevelOrderSource>::Find()) SetNewLevelOrder(remote->FetchedLevelOrder());
    switch (sceneType) {
        case SceneTypes::Logo: StartRoutine(LogoRoutine()); break;
        case SceneTypes::Loading: StartRoutine(LoadingRoutine()); break;
        case SceneTypes::Game:
            PlayGameMusic(GameMusic::Levels);
            EventManager::SceneStartEvent();
            break;
        case SceneTypes::Map: PlayGameMusic(GameMusic::MapAndReport); break;
        case SceneTypes::None: break;
    }
}

void SceneSystem::OnDisable() { SetEvents(false); }

// The event is static and outlives this scene, so the handler has to be taken off when the
// component is disabled, or it would stay behind for a destroyed object.
void SceneSystem::SetEvents(bool enable) {
    if (enable)
        EventManager::OnSceneLoad.Add(this, &SceneSystem::SceneEndSceneSystem);
    else
        EventManager::OnSceneLoad.Remove(this, &SceneSystem::SceneEndSceneSystem);
}

// The counter is left alone here and in the handler below. A restart therefore gets the same
// level, and moving on to the next one needs the new counter stored before OnSceneLoad is raised.
void SceneSystem::RestartGame() { LoadLevel(); }

void SceneSystem::SceneEndSceneSystem() { LoadLevel(); }

void SceneSystem::SetNewLevelOrder(const std::vector<int>& newlevelOrder) { LevelOrder = newlevelOrder; }

// The single-scene switch wins over everything, then the level order, then plain build order when
// the order is empty.
int SceneSystem::SceneToLoad() const {
    if (singleSceneGame) return kMapBuildIndex;
    const int n = PreferenceManager::CurrentLevel() - 1;  // 0 or more: the counter reads 1 or more
    const int sceneCount = SceneManagement().sceneCountInBuildSettings();
    const int k = static_cast<int>(LevelOrder.size());
    if (k == 0) return BuildOrderScene(n, sceneCount);

    // With LevelOrder {3, 1, 2} and counter 5, n is 4 and 4 % 3 is 1, so the entry is 1 and the
    // build index 3, the first level scene.
    const int entry = LevelOrder[static_cast<size_t>(n % k)];
    const int buildIndex = entry + 2;
    if (buildIndex >= kFirstLevelBuildIndex && buildIndex < sceneCount) return buildIndex;
    // Never the map or a scene past the build: fall back to the build order for this counter.
    const int fallback = BuildOrderScene(n, sceneCount);
    LogError("shell: SceneSystem: LevelOrder[" + std::to_string(n % k) + "] = " + std::to_string(entry) +
             " names no level scene (levels are 1.." + std::to_string(sceneCount - kFirstLevelBuildIndex) +
             "); loading build index " + std::to_string(fallback) + " by build order");
    return fallback;
}

int SceneSystem::BuildOrderScene(int n, int sceneCount) const {
    const int levelScenes = sceneCount - kFirstLevelBuildIndex;
    // Checked before the modulo below, which would otherwise divide by zero when the build ends
    // with the map.
    if (levelScenes <= 0) {
        LogError("shell: SceneSystem: the build list holds no level scene (" + std::to_string(sceneCount) +
                 " scenes); no level loaded");
        return -1;
    }
    // With 10 scenes there are 7 levels: counter 9 gives n = 8, 8 % 7 = 1 and build index 4, so
    // the levels repeat once all have been played.
    return n % levelScenes + kFirstLevelBuildIndex;
}

void SceneSystem::LoadLevel() {
    // The index is not worked out on this path, because the routine picks the level itself after
    // its wait.
    if (interstitialLoadingScene) {
        StartRoutine(LoadingRoutine());
        return;
    }
    const int buildIndex = SceneToLoad();
    if (buildIndex >= 0) SceneManagement().LoadScene(buildIndex);
}

Routine SceneSystem::LogoRoutine() {
    co_await Seconds(1.0f);
    SceneManagement().LoadScene(kLoadingBuildIndex);
}

Routine SceneSystem::LoadingRoutine() {
    co_await Seconds(0.5f);
    // Read only now, so a counter changed during the wait is honoured.
    const int buildIndex = SceneToLoad();
    // With no level scene to load, the routine ends and the current scene stays; SceneToLoad has
    // already logged why.
    if (buildIndex < 0) co_return;
    // The loop looks at the load once a frame. Testing for failure as well as progress keeps it
    // from waiting forever on a load that never reaches 1.
    auto load = SceneManagement().LoadSceneAsync(buildIndex);
    while (load->progress() < 1.0f && !load->failed()) co_await EndOfFrame();
}

Routine SceneSystem::LoadMapScene() {
    co_await Seconds(0.2f);
    SceneManagement().LoadScene(kMapBuildIndex);
}

LT_REGISTER_ENUM(SceneTypes, {"None", SceneTypes::None}, {"Logo", SceneTypes::Logo}, {"Loading", SceneTypes::Loading},
                 {"Game", SceneTypes::Game}, {"Map", SceneTypes::Map});

LT_REGISTER_COMPONENT(SceneSystem, Component) {
    field("sceneType", &SceneSystem::sceneType);
    field("interstitialLoadingScene", &SceneSystem::interstitialLoadingScene).doc("load after 0.5 s, asynchronously");
    field("singleSceneGame", &SceneSystem::singleSceneGame).doc("every level load goes to build index 2");
    field("LevelOrder", &SceneSystem::LevelOrder);
    method("RestartGame", &SceneSystem::RestartGame);
    method("SceneEndSceneSystem", &SceneSystem::SceneEndSceneSystem);
}

// Asked of the engine on each call, so the name follows a scene change.
std::string ActiveSceneName() { return Engine::Current().activeScene().name(); }

}  // namespace lifetrail
