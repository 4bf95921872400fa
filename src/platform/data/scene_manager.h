#pragma once
// SceneManager: the build list (content/build.json, scenes in build order) and scene changes.
//
//   { "scenes": ["scenes/menu.json", "scenes/level01.json"] }
//
// LoadScene replaces every loaded scene at the end of the frame; LoadSceneAsync reads and builds
// the new scene over the next frames (progress below 1 meanwhile) and switches at the end of the
// frame that finishes it. Objects kept with DontDestroyOnLoad stay; everything else gets OnDisable
// and OnDestroy. A scene that fails to load is reported as an error line and through
// sceneLoadFailed, and the current scene stays. One per Engine: SceneManagement() makes it on first use.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/event.h"

namespace lt {

struct PreparedScene;
namespace detail {
struct AsyncSceneLoad;
}

/// Follows one asynchronous load.
class SceneLoadOperation {
public:
    /// 0 to below 1 while reading and building, 1 once the new scene is active.
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    /// The load stopped on an error; the previous scene stayed.
    bool failed() const { return _failed; }

private:
    friend class SceneManager;
    float _progress = 0;
    bool _done = false;
    bool _failed = false;
};

class SceneManager : public EngineSystem {
public:
    static constexpr int kOrder = 800;

    SceneManager();
    ~SceneManager() override;

    /// Scenes in the build list (read from the content folder on first use; 0 when it is missing).
    int sceneCountInBuildSettings();
    /// Content path of the scene at a build index, or empty.
    std::string ScenePath(int buildIndex);
    /// Build index of the scene with this name, or -1.
    int BuildIndexOf(std::string_view sceneName);
    const std::string& activeSceneName() const;

    /// Switches to the scene at the end of this frame.
    void LoadScene(int buildIndex);
    /// By name (reloads the active scene when it is its name).
    void LoadScene(std::string_view sceneName);
    /// Reads and builds over the coming frames, then switches.
    std::shared_ptr<const SceneLoadOperation> LoadSceneAsync(int buildIndex);

    /// After every switch, with the new active scene.
    Event<Scene&> sceneLoaded;
    /// After every load that failed (the current scene stays), with the error line it logged.
    Event<const std::string&> sceneLoadFailed;

    void FrameUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    void ReadBuildList();
    /// Logs why a load failed and tells sceneLoadFailed.
    void LoadFailed(const std::string& error);
    void SwitchNow(int buildIndex);
    void Replace(PreparedScene& prepared);

    bool _listRead = false;
    std::vector<std::string> _scenes;
    std::vector<std::unique_ptr<detail::AsyncSceneLoad>> _async;
};

/// The current engine's scene manager.
SceneManager& SceneManagement();

}  // namespace lt
