#pragma once
// Autoplayer: plays the game as a person would, from the script of each scene it comes to
// (content/autoplay/<scene name>.json), by producing taps and joystick drags only. It reads the
// scene to know where to steer (object positions, the current segment's player, the navigation
// path, the main camera) but never moves anything or calls the game.
//
// Call Update once between frames. A step that runs past its timeout, a scene without a script
// or a finished script whose scene does not change within 30 s fail the run (failure()).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/autoplay_script.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/input/scripted_input_source.h"
#include "scene_watch.h"

namespace lt::app {

class Autoplayer {
public:
    /// `scripts`: the content's autoplay folder; `watchOffers`: which button "offer" steps tap.
    Autoplayer(std::filesystem::path scripts, ScriptedInputSource& input, bool watchOffers);

    void Update();
    /// Why autoplay stopped the run; empty while it plays.
    const std::string& failure() const { return _failure; }

private:
    void BeginScene();
    /// Runs the current step for this frame; true when it is done.
    bool RunStep(const AutoplayStep& step);
    bool Tap(const std::string& path, std::string& waitingFor);
    bool WalkTo(const AutoplayStep& step, std::string& waitingFor);
    void HoldStick(Vector2 direction);
    void ReleaseStick();
    void Fail(const std::string& why);
    double Now() const;

    std::filesystem::path _scripts;
    ScriptedInputSource& _input;
    bool _watchOffers;
    SceneWatch _scenes;
    std::string _sceneName;
    std::optional<AutoplayScript> _script;
    size_t _step = 0;
    double _stepStart = 0;
    std::string _waitingFor;    // what the current step waits for, for the timeout message
    bool _tapped = false;       // the current step's tap is on its way
    bool _offerSeen = false;    // the current offer step's panel showed
    Ref<GameObject> _walker;    // the player the current walk steers
    bool _walkTargetSeen = false;  // the current walk's target was found at its path
    bool _stickHeld = false;
    Vector2 _stickOrigin{0, 0};
    std::vector<Vector3> _corners;  // reused path buffer
    std::string _failure;
};

}  // namespace lt::app
