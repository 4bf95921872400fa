#pragma once
// The tweening facility: tweens of transforms, colours, UI rects and plain values, sequences,
// eases and loops.
//
//   Tween::Move(transform, target, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(...);
//
// A Tween is a small handle; copies refer to the same tween. Once the tween is gone (completed,
// killed, or its target destroyed) every call on the handle does nothing and IsActive is false.
//
// Defaults: ease OutQuad (see SetDefaultEase; sequences are Linear), one loop, restart loops,
// scaled time, auto-kill on completion. Start values are read at the first update after the
// delay; options that shape the run (delay, loops, relative, from) are ignored once it started.
// A tween made during the tween pass (inside a callback) starts on the next update.
// Callbacks run inside the tween pass; killing, completing or creating tweens from them is safe.
// A tween whose target or owner is destroyed ends quietly, with no further callback.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_targets.h"

namespace lt {

class Transform;
class Sequence;

enum class LoopType : unsigned char {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop runs backwards
    Incremental,  // each loop adds the whole change again
};

enum class RotateMode : unsigned char {
    Fast,           // the shortest way per Euler axis, never beyond 360 degrees
    FastBeyond360,  // exactly the given angles: 720 turns twice
    WorldAxisAdd,   // the angles are added about the world axes
    LocalAxisAdd,   // the angles are added about the target's own axes
};

enum class AxisConstraint : unsigned char { None, X, Y, Z };

/// Identity of a tween in the pool: a slot and the generation it had.
struct TweenHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never a live tween
};

class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;

    // ---- Position (world or local; all axes or one) ----
    static Tween Move(Transform& target, Vector3 to, float duration);
    static Tween MoveX(Transform& target, float to, float duration);
    static Tween MoveY(Transform& target, float to, float duration);
    static Tween MoveZ(Transform& target, float to, float duration);
    static Tween LocalMove(Transform& target, Vector3 to, float duration);
    static Tween LocalMoveX(Transform& target, float to, float duration);
    static Tween LocalMoveY(Transform& target, float to, float duration);
    static Tween LocalMoveZ(Transform& target, float to, float duration);
    /// Hops to `to`: `jumps` arcs (at least one) rising `jumpPower` above the line to the end.
    static Sequence Jump(Transform& target, Vector3 to, float jumpPower, int jumps, float duration);
    static Sequence LocalJump(Transform& target, Vector3 to, float jumpPower, int jumps, float duration);

    // ---- Rotation ----
    static Tween Rotate(Transform& target, Vector3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
    /// Spherical, the shortest way.
    static Tween Rotate(Transform& target, Quaternion to, float duration);
    static Tween LocalRotate(Transform& target, Vector3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& target, Quaternion to, float duration);
    /// Turns forward towards a world point, the rotation computed once at the start; a constraint
    /// zeroes that component of the direction.
    static Tween LookAt(Transform& target, Vector3 towards, float duration,
                        AxisConstraint constraint = AxisConstraint::None, Vector3 up = vec3::up);

    // ---- Scale (local) ----
    static Tween Scale(Transform& target, Vector3 to, float duration);
    static Tween Scale(Transform& target, float to, float duration);
    static Tween ScaleX(Transform& target, float to, float duration);
    static Tween ScaleY(Transform& target, float to, float duration);
    static Tween ScaleZ(Transform& target, float to, float duration);

    // ---- Punch and shake (local; always end on the start value) ----
    /// Swings to +punch, then alternately towards -punch * elasticity and +punch with a linearly
    /// shrinking size; vibrato is swings per second (at least two in all). Duration <= 0: none.
    static Tween PunchPosition(Transform& target, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchRotation(Transform& target, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(Transform& target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    /// Random offsets up to `strength` (per axis), each roughly opposite the last (randomness in
    /// degrees); with fadeOut they shrink and slow down towards the end.
    static Tween ShakePosition(Transform& target, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform& target, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform& target, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

    // ---- Colour and alpha of anything with a colour ----
    template <class T>
    requires std::derived_from<T, Object> && std::derived_from<T, ColorTarget>
    static Tween ToColor(T& target, Color to, float duration) { return ToColorOf(target, target, to, duration, false); }
    template <class T>
    requires std::derived_from<T, Object> && std::derived_from<T, ColorTarget>
    static Tween Fade(T& target, float alpha, float duration) {
        return ToColorOf(target, target, Color(0, 0, 0, alpha), duration, true);
    }
    /// A colour property by name (a material's "_Color").
    template <class T>
    requires std::derived_from<T, Object> && std::derived_from<T, ColorPropertyTarget>
    static Tween ToColor(T& target, std::string_view property, Color to, float duration) {
        return ToPropertyColorOf(target, target, property, to, duration, false);
    }
    template <class T>
    requires std::derived_from<T, Object> && std::derived_from<T, ColorPropertyTarget>
    static Tween Fade(T& target, std::string_view property, float alpha, float duration) {
        return ToPropertyColorOf(target, target, property, Color(0, 0, 0, alpha), duration, true);
    }

    /// A colour property of a shared asset that is no scene object (a material): the tween holds
    /// the asset while it runs.
    static Tween ToColor(std::shared_ptr<ColorPropertyTarget> target, std::string_view property, Color to, float duration) {
        return SharedPropertyColorOf(std::move(target), property, to, duration, false);
    }
    static Tween Fade(std::shared_ptr<ColorPropertyTarget> target, std::string_view property, float alpha, float duration) {
        return SharedPropertyColorOf(std::move(target), property, Color(0, 0, 0, alpha), duration, true);
    }

    // ---- UI rects ----
    template <class T>
    requires std::derived_from<T, Object> && std::derived_from<T, RectTarget>
    static Tween AnchoredPosition(T& target, Vector2 to, float duration) {
        return RectOf(target, target, to, duration, false);
    }
    template <class T>
    requires std::derived_from<T, Object> && std::derived_from<T, RectTarget>
    static Tween Size(T& target, Vector2 to, float duration) { return RectOf(target, target, to, duration, true); }

    // ---- Plain values: the getter is read once at the start, the setter every update ----
    /// Ints are interpolated as floats and rounded half to even (2.5 -> 2, 3.5 -> 4).
    static Tween Value(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    static Tween Value(std::function<int()> get, std::function<void(int)> set, int to, float duration);
    static Tween Value(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to, float duration);
    static Tween Value(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration);
    static Tween Value(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
    /// Only time passing: a delayed call with OnComplete, or a timer.
    static Tween Wait(float seconds);

    // ---- Options ----
    /// overshootOrAmplitude: Back's overshoot, Elastic's amplitude, Flash's count.
    Tween& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);
    /// An animation curve or any function of progress 0..1.
    Tween& SetEase(EaseCurve curve);
    Tween& SetDelay(float seconds);
    /// count: -1 for ever, 0 counts as 1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// The end is the start plus the given value.
    Tween& SetRelative(bool relative = true);
    /// Runs from the given value to the current one.
    Tween& From();
    /// Runs from this value (instead of the current one) to the given value.
    Tween& From(float value);
    Tween& From(Vector2 value);
    Tween& From(Vector3 value);
    Tween& From(Color value);
    /// Runs on real time, unaffected by the time scale (pause menus).
    Tween& SetIndependentUpdate(bool independent = true);
    /// Off: a completed tween stays (and can be asked about) until killed.
    Tween& SetAutoKill(bool autoKill);
    /// The tween ends quietly when this object is destroyed.
    Tween& SetOwner(const Object& owner);

    // ---- Callbacks (one each; setting one again replaces it) ----
    Tween& OnStart(Callback fn);
    Tween& OnUpdate(Callback fn);
    /// After each loop.
    Tween& OnStepComplete(Callback fn);
    /// Once, in the update that reaches the end, after the final value is set.
    Tween& OnComplete(Callback fn);
    /// When the tween is killed, by Kill or after completing; not when its target is gone.
    Tween& OnKill(Callback fn);

    // ---- Control ----
    /// Ends the tween where it is (complete: first jumps to the end and fires completion).
    void Kill(bool complete = false);
    /// Jumps to the end, fires completion and auto-kills; nothing for infinite loops.
    void Complete();
    void Pause();
    void Play();
    bool IsActive() const;
    bool IsPlaying() const;
    /// One loop, or all loops (-1 when infinite).
    float Duration(bool includeLoops = true) const;
    /// Seconds run since the delay ended, within the loop or in all.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    TweenHandle handle() const { return _handle; }
    bool operator==(const Tween& other) const {
        return _handle.index == other._handle.index && _handle.generation == other._handle.generation;
    }

    // ---- All tweens ----
    /// Kills the tweens whose target or owner is this object (for a GameObject, also those of its
    /// transform); returns how many.
    static int KillAll(const Object& target, bool complete = false);
    static int KillAll(bool complete = false);
    /// The ease of tweens made from now on (OutQuad until changed).
    static void SetDefaultEase(Ease ease);
    /// Tweens alive, nested ones included.
    static int ActiveCount();

protected:
    friend class TweenSystem;
    explicit Tween(TweenHandle handle) : _handle(handle) {}

    TweenHandle _handle;

private:
    static Tween ToColorOf(const Object& owner, ColorTarget& target, Color to, float duration, bool alphaOnly);
    static Tween ToPropertyColorOf(const Object& owner, ColorPropertyTarget& target, std::string_view property,
                                   Color to, float duration, bool alphaOnly);
    static Tween SharedPropertyColorOf(std::shared_ptr<ColorPropertyTarget> target, std::string_view property, Color to,
                                       float duration, bool alphaOnly);
    static Tween RectOf(const Object& owner, RectTarget& target, Vector2 to, float duration, bool size);
};

/// Tweens placed on one timeline and played as one: eased (Linear by default) and looped as a
/// whole (incremental loops play as restart); the sequence's own delay comes again in every loop.
/// A tween placed in a sequence is driven by it: its delay becomes an offset, it never auto-kills,
/// and calls on its own handle are ignored. A sequence takes no more tweens once it has started.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    /// Places the tween at the current end.
    Sequence& Append(Tween tween);
    /// Places the tween where the last placed element (tween or interval) starts.
    Sequence& Join(Tween tween);
    /// Places the tween at an absolute time.
    Sequence& Insert(float time, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback fn);
    /// Runs fn when the sequence passes this time going forward.
    Sequence& InsertCallback(float time, Callback fn);

private:
    friend class TweenSystem;
    explicit Sequence(TweenHandle handle) : Tween(handle) {}
};

}  // namespace lt
