/*
 * Switches the engine from one scene to another, either in one deferred step or spread over
 * several frames. Scenes are addressed by their index in build.json, which is read on first use.
 * LoadScene checks the index and defers SwitchNow; LoadSceneAsync queues a load that FrameUpdate
 * moves on by one stage per call until the built scene is handed to a deferred Replace. Both ways
 * meet in Replace, and a load that fails with a DataError goes through LoadFailed, which logs it
 * and raises sceneLoadFailed.
 */
#include "platform/data/scene_manager.h"

#include "platform/core/log.h"
#include "platform/data/content_library.h"
#include "platform/data/data_error.h"
#include "platform/data/scene_builder.h"
#include "platform/data/scene_desc.h"
#include "platform/data/scene_loader.h"

namespace lt {

namespace detail {

/// One asynchronous load: a stage per frame, then the switch at the end of the last one.
struct AsyncSceneLoad {
    enum class Stage { Read, Compile, Build, Switching };
    Stage stage = Stage::Read;
    int buildIndex;
    std::string path;
    // Shared with the caller of LoadSceneAsync, who watches progress through it; it outlives this
    // load, which is erased before the switch runs.
    std::shared_ptr<SceneLoadOperation> operation;
    std::shared_ptr<const SourceFile> file;
    SceneDesc desc;
};

}  // namespace detail

namespace {

// Progress after each stage; 1 only once the scene is active.
constexpr float kProgressRead = 0.3f, kProgressCompiled = 0.6f, kProgressBuilt = 0.9f;

}  // namespace

// Constructor and destructor are defined here because AsyncSceneLoad, which _async holds, is a
// complete type in this file.
SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

void SceneManager::ReadBuildList() {
    if (_listRead) return;
    // Set before reading, so a broken list is reported once and not read again at each query; the
    // list then stays empty.
    _listRead = true;
    try {
        auto file = detail::ParseFile("build.json", Content().ReadText("build.json"));
        DataNode top(&file->doc);
        top.ExpectObject();
        DataNode scenes = top.Find("scenes");
        scenes.ExpectArray();
        // Collected on the side, so one bad entry leaves _scenes empty rather than half filled.
        std::vector<std::string> paths;
        for (size_t i = 0; i < scenes.size(); ++i) {
            const std::string& path = scenes[i].AsString();
            Content().Resolve(path);  // refuses paths that leave the content folder
            paths.push_back(path);
        }
        _scenes = std::move(paths);
    } catch (const DataError& error) {
        LogError(error.where().rfind("data: ", 0) == 0 ? std::string(error.what()) : "data: build.json: " + std::string(error.what()));
    }
}

int SceneManager::sceneCountInBuildSettings() {
    ReadBuildList();
    return static_cast<int>(_scenes.size());
}

std::string SceneManager::ScenePath(int buildIndex) {
    ReadBuildList();
    return buildIndex >= 0 && buildIndex < static_cast<int>(_scenes.size()) ? _scenes[buildIndex] : std::string();
}

// Compares names without folder and extension; if two listed scenes share a name, the lower index
// wins.
int SceneManager::BuildIndexOf(std::string_view sceneName) {
    ReadBuildList();
    for (size_t i = 0; i < _scenes.size(); ++i)
        if (SceneNameOf(_scenes[i]) == sceneName) return static_cast<int>(i);
    return -1;
}

const std::string& SceneManager::activeSceneName() const { return Engine::Current().activeScene().name(); }

void SceneManager::LoadFailed(const std::string& error) {
    LogError(error);
    sceneLoadFailed.Invoke(error);
}

void SceneManager::LoadScene(int buildIndex) {
    if (ScenePath(buildIndex).empty()) {
        LoadFailed("data: LoadScene: no scene at build index " + std::to_string(buildIndex) + " (the build list has " +
                   std::to_string(_scenes.size()) + ")");
        return;
    }
    // The switch is deferred so that the scene whose code made this call is not unloaded while
    // that code is still running.
    Engine::Current().Defer([this, buildIndex] { SwitchNow(buildIndex); });
}

void SceneManager::LoadScene(std::string_view sceneName) {
    int index = BuildIndexOf(sceneName);
    if (index < 0) {
        LoadFailed("data: LoadScene: no scene named '" + std::string(sceneName) + "' in the build list");
        return;
    }
    LoadScene(index);
}

void SceneManager::SwitchNow(int buildIndex) {
    try {
        // PrepareScene throws before anything has changed, so on bad input Replace is not reached
        // and the active scene goes on.
        PreparedScene prepared = PrepareScene(ScenePath(buildIndex), buildIndex);
        Replace(prepared);
    } catch (const DataError& error) {
        LoadFailed(error.what());
    }
}

void SceneManager::Replace(PreparedScene& prepared) {
    Engine& engine = Engine::Current();
    // Gathered first, so that the engine's list is not walked while scenes are being unloaded from
    // it.
    std::vector<Scene*> old;
    for (const auto& scene : engine.scenes())
        if (scene.get() != prepared.scene) old.push_back(scene.get());
    // The order matters: the new scene is made active and the old ones unloaded before Activate,
    // so Awake and OnEnable run with the new scene as the active one. sceneLoaded comes last, when
    // they have run.
    engine.SetActiveScene(*prepared.scene);
    for (Scene* scene : old) engine.UnloadScene(*scene);
    Activate(prepared);
    sceneLoaded.Invoke(*prepared.scene);
}

std::shared_ptr<const SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<SceneLoadOperation>();
    std::string path = ScenePath(buildIndex);
    if (path.empty()) {
        LoadFailed("data: LoadSceneAsync: no scene at build index " + std::to_string(buildIndex));
        // The caller gets an operation that is already done and failed, not null; sceneLoadFailed
        // has been raised before it returns.
        operation->_failed = operation->_done = true;
        return operation;
    }
    auto load = std::make_unique<detail::AsyncSceneLoad>();
    load->buildIndex = buildIndex;
    load->path = std::move(path);
    load->operation = operation;
    _async.push_back(std::move(load));
    return operation;
}

void SceneManager::FrameUpdate(float, float) {
    // Goes by index because a sceneLoadFailed handler may call LoadSceneAsync and grow _async; i
    // stays put after an erase, as the next load moves into its place. A load that succeeds takes
    // three calls, showing 0.3, 0.6 and 0.9, and reaches 1 in the deferred switch.
    for (size_t i = 0; i < _async.size();) {
        detail::AsyncSceneLoad& load = *_async[i];
        SceneLoadOperation& op = *load.operation;
        bool finished = false;
        try {
            switch (load.stage) {
                case detail::AsyncSceneLoad::Stage::Read:
                    load.file = detail::ParseFile(load.path, Content().ReadText(load.path));
                    op._progress = kProgressRead;
                    load.stage = detail::AsyncSceneLoad::Stage::Compile;
                    break;
                case detail::AsyncSceneLoad::Stage::Compile:
                    load.desc = detail::CompileScene(load.file, Content());
                    op._progress = kProgressCompiled;
                    load.stage = detail::AsyncSceneLoad::Stage::Build;
                    break;
                case detail::AsyncSceneLoad::Stage::Build: {
                    // Built here, activated at the end of the frame with the switch.
                    auto prepared = std::make_shared<PreparedScene>(
                        detail::BuildScene(load.desc, SceneNameOf(load.path), load.buildIndex));
                    op._progress = kProgressBuilt;
                    load.stage = detail::AsyncSceneLoad::Stage::Switching;
                    // Copied for the lambda, since the load itself is erased below before the
                    // deferred switch runs.
                    auto operation = load.operation;
                    Engine::Current().Defer([this, prepared, operation] {
                        Replace(*prepared);
                        operation->_progress = 1;
                        operation->_done = true;
                    });
                    finished = true;
                    break;
                }
                case detail::AsyncSceneLoad::Stage::Switching: finished = true; break;
            }
        } catch (const DataError& error) {
            // Marked before LoadFailed, so handlers already see the final state; progress keeps
            // the value of the last completed stage.
            op._failed = op._done = true;
            LoadFailed(error.what());
            finished = true;
        }
        if (finished)
            _async.erase(_async.begin() + static_cast<long>(i));
        else
            ++i;
    }
}

SceneManager& SceneManagement() { return Engine::Current().GetSystem<SceneManager>(); }

}  // namespace lt
