/*
 * Plays scripted steps frame by frame and turns them into finger input. Update loads a script when
 * the scene switches, then runs at most one step per call; RunStep polls that step until it
 * reports done, and what it is waiting for goes into _waitingFor for the timeout message. Walks
 * are made by holding a joystick, other touches by single taps. A failure, once set, stops all
 * further work.
 */
#include "autoplay/autoplayer.h"

#include <cmath>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/data/scene_manager.h"
#include "platform/nav/nav_mesh.h"
#include "platform/render/scene/camera.h"
#include "platform/ui/floating_joystick.h"
#include "platform/ui/rect_transform.h"
#include "segments/segment.h"
#include "segments/segment_controller.h"

namespace lt::app {

using lifetrail::StagePlayer;
using lifetrail::SceneInstance;
using lifetrail::SegmentController;

namespace {

constexpr double kIdleLimit = 30;          // seconds a scene may stay after its script
constexpr float kStickReach = 200;         // pixels from the stick's origin: full deflection
constexpr float kCornerReached = 0.1f;     // metres: steer on to the next corner

/// The object at a scene path (top object name, then child names), active or not.
GameObject* FindPath(const std::string& path) {
    // For "Frame/HUD/PressToStart" the root is "Frame", and "HUD/PressToStart" is looked up below
    // it.
    const size_t slash = path.find('/');
    const std::string root = path.substr(0, slash);
    GameObject* found = nullptr;
    Engine::Current().ForEachObject(
        [&](GameObject& object) {
            if (object.transform().parent() || object.name() != root) return true;
            if (slash == std::string::npos) {
                found = &object;
            } else if (Transform* child = object.transform().Find(path.substr(slash + 1))) {
                found = &child->gameObject();
            }
            // A root of the right name that lacks the child leaves found null, so the search goes
            // on to other roots of that name.
            return found == nullptr;
        },
        /*includeInactive=*/true);
    return found;
}

bool ActiveAt(const std::string& path) {
    GameObject* object = FindPath(path);
    return object && object->activeInHierarchy();
}

/// Where a person would touch the object: a UI element's centre, a world object's screen point.
std::optional<Vector2> ScreenPointOf(GameObject& object) {
    if (const RectTransform* rect = AsRectTransform(&object.transform())) return rect->ScreenRect().center();
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const Vector3 point = camera->WorldToScreenPoint(object.transform().position());
    if (point.z <= 0) return std::nullopt;  // behind the camera
    return Vector2(point.x, point.y);
}

/// The current stage's character, whichever movement steers it.
StagePlayer* CurrentPlayer() {
    SegmentController* controller = SceneInstance<SegmentController>::Find();
    if (!controller) return nullptr;
    lifetrail::Segment* segment = controller->CurrentSegment().Get();
    return segment ? segment->SegmentPlayer().Get() : nullptr;
}

// Height is left out: (0, 5, 0) and (3, 0, 4) are 5 apart.
float GroundDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

Autoplayer::Autoplayer(std::filesystem::path scripts, ScriptedInputSource& input, bool watchOffers)
    : _scripts(std::move(scripts)), _input(input), _watchOffers(watchOffers) {}

double Autoplayer::Now() const { return Time::unscaledTime(); }

void Autoplayer::Fail(const std::string& why) {
    // Update returns at once after a failure, so a finger still down would not be lifted later.
    ReleaseStick();
    _failure = why;
}

void Autoplayer::BeginScene() {
    ReleaseStick();
    _sceneName = SceneManagement().activeSceneName();
    _script.reset();
    _step = 0;
    // Also starts the idle count for a scene without a script, which is not an error here: Update
    // gives it kIdleLimit seconds to change.
    _stepStart = Now();
    _tapped = _offerSeen = false;
    _walker.Reset();
    const std::filesystem::path file = _scripts / (_sceneName + ".json");
    if (!std::filesystem::exists(file)) return;
    std::string error;
    _script = LoadAutoplayScript(file, error);
    if (!_script) Fail(error);
}

void Autoplayer::Update() {
    if (!_failure.empty()) return;
    if (_scenes.Switched()) BeginScene();
    if (!_failure.empty()) return;

    if (!_script || _step >= _script->steps.size()) {
        // _stepStart is the scene's start when there is no script, else the moment the last step
        // finished: a script that ends at 12 s fails at 42 s.
        if (Now() - _stepStart < kIdleLimit) return;
        const std::string file = (_scripts / (_sceneName + ".json")).string();
        Fail(_script ? "autoplay: " + file + ": the script has ended but scene '" + _sceneName +
                           "' did not change within 30 s"
                     : "autoplay: no script for scene '" + _sceneName + "' (" + file + ") and it did not change "
                       "within 30 s");
        return;
    }
    const AutoplayStep& step = _script->steps[_step];
    // Running the step before looking at the timeout lets one that succeeds in its last frame
    // pass. The next step starts on the following call.
    if (RunStep(step)) {
        ++_step;
        _stepStart = Now();
        _tapped = _offerSeen = _walkTargetSeen = false;
        _walker.Reset();
        _waitingFor.clear();
        return;
    }
    if (Now() - _stepStart >= step.timeout) {
        std::ostringstream seconds;
        seconds << step.timeout;
        Fail("autoplay: " + _script->file + ": step " + std::to_string(_step + 1) + " " + step.text +
             " timed out after " + seconds.str() + " s: " + _waitingFor);
    }
}

bool Autoplayer::RunStep(const AutoplayStep& step) {
    switch (step.kind) {
        case AutoplayStepKind::Wait: return Now() - _stepStart >= step.seconds;
        case AutoplayStepKind::WaitActive:
            _waitingFor = step.target + " is not active";
            return ActiveAt(step.target);
        case AutoplayStepKind::WaitInactive:
            _waitingFor = step.target + " is still active";
            return !ActiveAt(step.target);
        case AutoplayStepKind::WaitSegment: {
            SegmentController* controller = SceneInstance<SegmentController>::Find();
            lifetrail::Segment* current = controller ? controller->CurrentSegment().Get() : nullptr;
            _waitingFor = "the current segment is " + (current ? "'" + current->gameObject().name() + "'" : "none") +
                          ", not '" + step.target + "'";
            return current && current->gameObject().name() == step.target;
        }
        case AutoplayStepKind::Tap: return Tap(step.target, _waitingFor);
        case AutoplayStepKind::WalkTo: return WalkTo(step, _waitingFor);
        case AutoplayStepKind::Offer:
            // An absent panel can pass at its timeout because Update tests for failure only after
            // this returns.
            if (!_offerSeen && !ActiveAt(step.target)) {
                // The offer is not always made: a panel that never shows passes the step.
                if (Now() - _stepStart >= step.timeout - 1e-6) return true;
                return false;
            }
            // Kept because the tap may close the panel: without it the next call would take the
            // branch above and wait out the timeout instead of asking whether the tap is done.
            _offerSeen = true;
            return Tap(_watchOffers ? step.watch : step.skip, _waitingFor);
    }
    return false;
}

bool Autoplayer::Tap(const std::string& path, std::string& waitingFor) {
    // The object is not looked up again after the tap is queued, since the tap itself may have
    // hidden it. The step thus takes at least two calls: one to queue, one to see the finger
    // lifted.
    if (_tapped) return _input.Done();  // done once the finger has lifted
    GameObject* object = FindPath(path);
    if (!object || !object->activeInHierarchy()) {
        waitingFor = path + (object ? " is not active" : " is not in scene '" + _sceneName + "'");
        return false;
    }
    std::optional<Vector2> point = ScreenPointOf(*object);
    if (!point) {
        waitingFor = path + " is not in front of the main camera (or there is none)";
        return false;
    }
    _input.Tap(Now(), *point);
    _tapped = true;
    waitingFor = "the tap on " + path + " to be delivered";
    return false;
}

// Steers afresh on each call from the current positions, so a moving target is followed. The tests
// for a changed player and a vanished target come before the one for missing objects, which would
// otherwise hold the step until its timeout.
bool Autoplayer::WalkTo(const AutoplayStep& step, std::string& waitingFor) {
    GameObject* target = FindPath(step.target);
    StagePlayer* player = CurrentPlayer();
    // A walk into a gate is over once the walker's stage has ended, wherever its threshold took it.
    if (_walker && (!player || &player->gameObject() != _walker.Get())) {
        ReleaseStick();
        return true;
    }
    if (player) _walker = &player->gameObject();
    // So is a walk to something that left its place on the way: picked up, or gone.
    if (target) _walkTargetSeen = true;
    else if (_walkTargetSeen) {
        ReleaseStick();
        return true;
    }
    Camera* camera = Camera::main();
    if (!target || !player || !camera) {
        // Lets go while the direction is unknown, so the player is not driven on; the step stays
        // open until everything is found or it times out.
        ReleaseStick();
        waitingFor = !target ? step.target + " is not in scene '" + _sceneName + "'"
                     : !player ? std::string("there is no current segment with a player")
                               : std::string("there is no main camera");
        return false;
    }
    const Vector3 from = player->transform().position();
    const Vector3 to = target->transform().position();
    const float distance = GroundDistance(from, to);
    if (distance <= step.within) {
        ReleaseStick();
        return true;
    }
    std::ostringstream left;
    left.precision(2);
    left << std::fixed << distance;
    waitingFor = "the player '" + player->gameObject().name() + "' is still " + left.str() + " m from " + step.target;

    // Head for the next corner of the path; straight at the target where no mesh leads there.
    Vector3 next = to;
    // Corners within 0.1 m of the player are skipped, or the walk would stick at the one it stands
    // on: with corners 0, 0.05 and 3 m away it heads for the third.
    if (NavMesh::CalculatePath(from, to, NavMesh::AllAreas, _corners))
        for (const Vector3& corner : _corners)
            if (GroundDistance(corner, from) > kCornerReached) {
                next = corner;
                break;
            }
    Vector3 ground = next - from;
    ground.y = 0;
    // A next point straight above or below leaves no ground direction to normalize; the stick
    // stays as it was.
    if (Magnitude(ground) < 1e-4f) return false;
    // The stick works in screen space, so the direction is found by projecting the player and a
    // point one metre ahead. If they land on (100, 200) and (130, 240), the difference (30, 40)
    // normalizes to (0.6, 0.8), which HoldStick turns into an offset of (120, 160) pixels.
    const Vector3 a = camera->WorldToScreenPoint(from);
    const Vector3 b = camera->WorldToScreenPoint(from + Normalize(ground));
    const Vector2 onScreen(b.x - a.x, b.y - a.y);
    if (Magnitude(onScreen) < 1e-4f) return false;
    HoldStick(Normalize(onScreen));
    return false;
}

void Autoplayer::HoldStick(Vector2 direction) {
    if (!_stickHeld) {
        SegmentController* controller = SceneInstance<SegmentController>::Find();
        FloatingJoystick* stick = controller ? controller->Joystick().Get() : nullptr;
        if (!stick) stick = FindFirstObjectByType<FloatingJoystick>();
        const RectTransform* area = stick ? AsRectTransform(&stick->transform()) : nullptr;
        // Nothing is pressed and _stickHeld stays false, so the next call looks for a joystick
        // again.
        if (!area) return;
        _stickOrigin = area->ScreenRect().center();
        _input.Down(Now(), _stickOrigin);
        _stickHeld = true;
    }
    _input.Move(Now(), _stickOrigin + direction * kStickReach);
}

void Autoplayer::ReleaseStick() {
    // Callers need not know whether the stick is held: without a press there is nothing to lift.
    if (!_stickHeld) return;
    _input.Up(Now(), _stickOrigin);
    _stickHeld = false;
}

}  // namespace lt::app
