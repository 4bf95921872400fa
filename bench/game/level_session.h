#pragma once
// LevelSession: the game started as `lifetrail play --autoplay` starts it (GameHost, the content
// folder the program finds, a fresh data folder of its own), booted from the logo scene into the
// first level and played there by the autoplayer. The whole-game figures measure through it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "autoplay/autoplayer.h"
#include "game_host.h"
#include "platform/input/scripted_input_source.h"
#include "scene_watch.h"

namespace lt::bench {

class LevelSession {
public:
    /// The scene the figures play: the real content's first level.
    static constexpr const char* kLevelScene = "level01";
    /// The program's default frame rate.
    static constexpr float kFrameTime = 1.0f / 60.0f;

    /// Null with `error` when the game does not start, the content has no first level or the
    /// game does not reach it. On success the level is the active scene.
    static std::unique_ptr<LevelSession> Start(gpu::Backend backend, std::string& error,
                                               Vector2Int screen = app::kPhoneScreen);
    ~LevelSession();

    app::GameHost& host() { return *_host; }
    Engine& engine() { return _host->engine(); }
    /// The level's scene file, as a content path.
    const std::string& levelPath() const { return _levelPath; }

    /// Loads the level again (the frame that switches to it runs here), with a new autoplayer.
    void LoadLevel();
    /// Autoplay's turn before a frame; false when it stopped the run (failure() says why).
    bool Autoplay();
    const std::string& failure() const { return _autoplay->failure(); }
    /// True once after each scene switch: the level's end, when it follows LoadLevel.
    bool SceneSwitched() { return _scenes->Switched(); }
    /// The stage being played: the level's current segment (null before the first starts). Stage
    /// changes tell the frames that build and tear down from the steady ones.
    const void* CurrentStage() const;
    /// The first error line the game logged; empty while it logged none. The log stays off
    /// standard error, which carries only the figures' own messages.
    const std::string& firstError() const { return _firstError; }

private:
    static constexpr int kBootFrameLimit = 10 * 60;

    LevelSession() = default;
    bool Boot(std::string& error);
    void SetStoredLevel();

    std::filesystem::path _content;
    std::filesystem::path _dataFolder;
    std::unique_ptr<app::GameHost> _host;
    ScriptedInputSource* _input = nullptr;  // owned by the engine's input system
    std::optional<app::Autoplayer> _autoplay;
    std::optional<app::SceneWatch> _scenes;
    int _levelIndex = -1;
    std::string _levelPath;
    int _logSink = -1;
    std::string _firstError;
};

}  // namespace lt::bench
