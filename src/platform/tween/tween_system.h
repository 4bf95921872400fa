#pragma once
// The tween pool and the tween pass. Tweens live in one contiguous array of slots reused with a
// new generation, so starting a tween in steady state allocates nothing; their callbacks and other
// rarely used data live in a parallel store whose elements never move, so a callback may create
// tweens while it runs. A killed slot is reused only after the end of a tween pass, when no
// callback of it can be running and its place in the update order is gone.

#include <cstdint>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/engine.h"
#include "platform/tween/tween.h"

namespace lt {

struct TweenSlot;
struct TweenCold;

/// What a kind of tween reads and writes. read fills the current value (false: target gone);
/// prepare adjusts start and end once both are known; apply writes the value for the eased
/// progress of loop `loop` (false: target gone).
struct TweenKind {
    const char* name;
    bool (*read)(TweenSlot& slot, TweenCold& cold, float* current);
    void (*prepare)(TweenSlot& slot, TweenCold& cold);
    bool (*apply)(TweenSlot& slot, TweenCold& cold, float eased, int loop);
};

enum class TweenFrom : unsigned char { Current, Given, Swap };

struct TweenSlot {
    // What the pass reads for every tween every frame comes first.
    const TweenKind* kind = nullptr;  // null for a sequence
    ObjectId targetId, ownerId;
    uint64_t madeInFrame = 0;  // the engine frame it was made in, which it does not advance in
    double position = 0;   // seconds since the delay, all loops
    double loopBegin = 0;  // where the loop rendered last began
    float duration = 0;
    int32_t loopIndex = 0;  // the loop rendered last
    uint32_t parent = 0;    // sequence slot + 1, or 0 when played by the pass
    bool live = false, started = false, paused = false, finished = false;
    bool independent = false, hasCurve = false;
    uint8_t callbacks = 0;  // which callbacks are set, so the pass need not look at them
    uint8_t components = 0;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    float overshoot = kDefaultOvershoot, period = 0;
    float start[4] = {}, end[4] = {};

    void* target = nullptr;  // the target's interface; used only while targetId is alive
    uint32_t generation = 1;
    bool relative = false, autoKill = true, completing = false;
    uint8_t axis = 0;
    RotateMode rotateMode = RotateMode::Fast;
    TweenFrom from = TweenFrom::Current;
    int32_t loops = 1;  // -1: for ever
    float delay = 0, delayElapsed = 0;
    float extra[4] = {};

    double FullDuration() const;
};

/// The value of the tween's components at eased progress `eased` in loop `loop`; exactly the
/// start at 0 and exactly the end at 1.
/// With the component count known at compile time (N > 0) the loop unrolls.
template <int N = 0>
inline void TweenLerp(const TweenSlot& slot, float eased, int loop, float* out) {
    const int count = N > 0 ? N : slot.components;
    for (int i = 0; i < count; ++i) {
        float a = slot.start[i], b = slot.end[i];
        float v = eased == 1 ? b : eased == 0 ? a : a + (b - a) * eased;
        out[i] = loop ? v + (b - a) * static_cast<float>(loop) : v;
    }
}

struct TweenCold {
    enum CallbackId { kStart, kUpdate, kStepComplete, kComplete, kKill, kCallbackCount };
    template <class V>
    struct Accessor {
        std::function<V()> get;
        std::function<void(V)> set;
    };
    struct Child {
        TweenHandle tween;
        double at = 0;
    };
    struct TimedCallback {
        double at = 0;
        Tween::Callback fn;
    };

    Tween::Callback callbacks[kCallbackCount];
    EaseCurve curve;
    std::variant<std::monostate, Accessor<float>, Accessor<int>, Accessor<Vector2>, Accessor<Vector3>, Accessor<Color>>
        accessor;
    std::string property;
    std::shared_ptr<void> keepAlive;  // a shared target (a material) held while the tween lives
    std::vector<Vector3> path;  // punch and shake offsets, the last one zero
    bool pathGrows = false;     // segment lengths 1, 2, 3, ... instead of equal
    bool pathEased = false;     // each segment out-quad instead of linear
    std::vector<Child> children;
    std::vector<TimedCallback> timed;
    double lastPlaced = 0;     // where the last placed element starts, for Join
    double lastPosition = -1;  // the sequence position rendered last
};

class TweenSystem : public EngineSystem {
public:
    static constexpr int kOrder = 100;

    TweenSystem();
    ~TweenSystem() override;
    /// The current engine's tween system.
    static TweenSystem& Current();
    static Tween Wrap(TweenHandle handle) { return Tween(handle); }
    static Sequence WrapSequence(TweenHandle handle) { return Sequence(handle); }

    void UpdatePass(float deltaTime, float unscaledDeltaTime) override;

    // ---- Making tweens ----
    TweenHandle Create(const TweenKind* kind, ObjectId target, int components, const float* end, float duration);
    TweenHandle CreateSequence();
    TweenSlot* Find(TweenHandle handle);
    TweenCold& Cold(TweenHandle handle) { return _cold[handle.index]; }
    /// A slot that may still be changed before it starts (not started, not nested).
    TweenSlot* FindUnstarted(TweenHandle handle, const char* option);

    // ---- Control ----
    void Kill(TweenHandle handle, bool complete);
    void Complete(TweenHandle handle);
    int KillAll(ObjectId a, ObjectId b, bool complete);
    int KillAll(bool complete);
    void SetCallback(TweenHandle handle, TweenCold::CallbackId id, Tween::Callback fn);
    void Place(TweenHandle sequence, TweenHandle child, double at, bool setsJoinPoint);
    int liveCount() const { return _liveCount; }

    Ease defaultEase = Ease::OutQuad;

private:
    void Advance(uint32_t index, double delta);
    /// The common case: a running tween staying within its loop, with no callbacks to fire.
    bool AdvanceWithinLoop(TweenSlot& slot, uint32_t index, double delta);
    void MoveDelayIntoLoop(uint32_t index);
    bool StartTween(uint32_t index, bool fireCallback);
    /// Moves the tween to position `to` (coming from `from`) and fires update, step and
    /// completion callbacks; false once the tween is gone.
    bool Goto(uint32_t index, double from, double to, bool callbacks);
    /// Sets the value (or places a sequence's children) for a position; false once gone.
    bool ApplyAt(uint32_t index, double position);
    bool ApplyEased(uint32_t index, float eased, int loop);
    bool ApplyKind(TweenSlot& slot, uint32_t index, float eased, int loop);
    /// Moves every child to the sequence position and fires the timed callbacks passed.
    void RenderSequence(uint32_t index, double localPosition, bool callbacks);
    /// Moves one child to its own time: starts it when reached, rewinds it when gone back before it.
    void GotoChild(uint32_t index, double local, bool callbacks);
    bool Invoke(uint32_t index, TweenCold::CallbackId id);
    bool InvokeFn(uint32_t index, const Tween::Callback& fn);
    int LoopsDone(const TweenSlot& slot, double position) const;
    static bool OwnerGone(const TweenSlot& slot) {
        return slot.ownerId.index != 0 && !detail::FindObject(slot.ownerId);
    }
    bool Alive(uint32_t index, uint32_t generation) const {
        return _slots[index].live && _slots[index].generation == generation;
    }
    void KillNow(uint32_t index, bool fireKill);
    void Release(uint32_t index);
    void FlushReleased();

    std::vector<TweenSlot> _slots{1};  // slot 0 is never used, so a default handle finds nothing
    std::deque<TweenCold> _cold{1};
    std::vector<uint32_t> _free, _released;
    std::vector<uint32_t> _active;  // slots played by the pass, in creation order
    bool _needsCompact = false;
    int _liveCount = 0;
    double _lastRealtime = -1;
};

}  // namespace lt
