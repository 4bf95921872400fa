/*
 * Starts a headless or offscreen game in a throwaway data folder, drives it from the logo scene
 * into the first level, and lets callers replay that level. Start builds the session in stages and
 * returns null with a message at the first one that fails; the destructor then undoes whatever
 * stages were reached. Boot and LoadLevel each install a new autoplayer, which works through the
 * scripted input source that the engine owns. Callers alternate Autoplay with an engine step, and
 * poll the scene watch to learn that the level has ended.
 */
#include "game/level_session.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/core/log.h"
#include "platform/data/scene_manager.h"
#include "platform/input/input.h"
#include "segments/segment.h"
#include "segments/segment_controller.h"
#include "shell/consent.h"
#include "shell/preference_manager.h"
#include "shell/scene_instance.h"
#include "shell/scene_system.h"

namespace lt::bench {

std::unique_ptr<LevelSession> LevelSession::Start(gpu::Backend backend, std::string& error, Vector2Int screen) {
    std::unique_ptr<LevelSession> session(new LevelSession());
    SetLogToStandardError(false);
    // The sink keeps a raw pointer to the session, which stays valid because the object lives on
    // the heap and its destructor removes the sink. Later errors are dropped, so the first one
    // stays readable as the likely cause.
    session->_logSink = AddLogSink([raw = session.get()](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error && raw->_firstError.empty()) raw->_firstError = line;
    });
    session->_content = app::FindContentFolder({}, "/proc/self/exe");
    if (session->_content.empty()) {
        error = "no content folder (content/build.json beside the program or in the source tree)";
        return nullptr;
    }
    std::string folder = (std::filesystem::temp_directory_path() / "lifetrail-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so `folder` holds the real name only after this
    // call. _dataFolder is set after it succeeds, which keeps the destructor from deleting a
    // folder that was never made.
    if (!mkdtemp(folder.data())) {
        error = "cannot make a data folder in " + std::filesystem::temp_directory_path().string() + ": " + std::strerror(errno);
        return nullptr;
    }
    session->_dataFolder = folder;
    session->_host = app::GameHost::Start(
        {.content = session->_content, .dataFolder = session->_dataFolder, .seed = 1, .backend = backend, .screen = screen},
        error);
    if (!session->_host) return nullptr;
    lifetrail::Consent::Answer(true, true);  // a session plays itself, as `play --headless` does

    SceneManager& scenes = SceneManagement();
    session->_levelIndex = scenes.BuildIndexOf(kLevelScene);
    session->_levelPath = scenes.ScenePath(session->_levelIndex);
    // The empty path is tested first: joined to _content it would name the content folder itself,
    // which exists.
    if (session->_levelPath.empty() || !std::filesystem::exists(session->_content / session->_levelPath)) {
        error = "the content (" + session->_content.string() + ") has no first level: scenes/" + kLevelScene +
                ".json is missing or not in build.json";
        return nullptr;
    }
    auto input = std::make_unique<ScriptedInputSource>();
    session->_input = input.get();
    session->engine().GetSystem<InputSystem>().SetSource(std::move(input));
    session->_scenes.emplace();
    if (!session->Boot(error)) return nullptr;
    return session;
}

LevelSession::~LevelSession() {
    // The autoplayer goes first, as it refers to input owned by the host's engine. The sink goes
    // last, so that lines logged during shutdown still find _firstError alive.
    _autoplay.reset();
    _host.reset();
    std::error_code ignored;
    if (!_dataFolder.empty()) std::filesystem::remove_all(_dataFolder, ignored);
    RemoveLogSink(_logSink);
}

bool LevelSession::Boot(std::string& error) {
    // The logo scene makes the services that live for the whole game; the loading scene then
    // opens the level the stored progress names.
    SetStoredLevel();
    _autoplay.emplace(_content / "autoplay", *_input, /*watchOffers=*/false);
    SceneManagement().LoadScene(lifetrail::SceneSystem::kLogoBuildIndex);
    for (int frame = 0; engine().activeScene().buildIndex() != _levelIndex; ++frame) {
        if (!Autoplay()) {
            error = failure();
            return false;
        }
        // Tested before the step, so 600 frames (10 s) may run, and arriving on the last one still
        // counts.
        if (frame == kBootFrameLimit) {
            error = "the logo scene did not lead to " + std::string(kLevelScene) + " within " +
                    std::to_string(kBootFrameLimit / 60) + " s of game time (the active scene is '" +
                    engine().activeScene().name() + "')";
            return false;
        }
        engine().Step(kFrameTime);
    }
    if (!_firstError.empty()) error = "the game logged an error on its way to the level: " + _firstError;
    return error.empty();
}

void LevelSession::SetStoredLevel() {
    // Stored levels count from 1: the scene at kFirstLevelBuildIndex is stored as 1, the one after
    // it as 2.
    lifetrail::PreferenceManager::SetCurrentLevel(_levelIndex - lifetrail::SceneSystem::kFirstLevelBuildIndex + 1);
}

void LevelSession::LoadLevel() {
    SetStoredLevel();  // the level's end stored the next one
    _autoplay.emplace(_content / "autoplay", *_input, /*watchOffers=*/false);
    SceneManagement().LoadScene(_levelIndex);
    engine().Step(kFrameTime);
    // Uses up the report of this switch, so the next true from SceneSwitched means the level was
    // left.
    _scenes->Switched();
}

const void* LevelSession::CurrentStage() const {
    const lifetrail::SegmentController* controller = lifetrail::SceneInstance<lifetrail::SegmentController>::Find();
    return controller ? controller->CurrentSegment().Get() : nullptr;
}

bool LevelSession::Autoplay() {
    _autoplay->Update();
    return _autoplay->failure().empty();
}

}  // namespace lt::bench
