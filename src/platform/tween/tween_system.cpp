/*
 * Animates values over time from a pool of slots: each pass gives the frame's delta to the tweens
 * it plays, turns it into a position over all loops, then into eased progress that the kind writes
 * to the target. A plain tween inside a loop takes a short path; the rest goes through Advance,
 * Goto and ApplyAt, and a sequence enters Goto again for its children. Getters, setters, curves
 * and callbacks may create tweens, which can move the slot array, or kill the running one, so code
 * fetches slots again by index and checks generations. Killing only marks and queues a slot until
 * the pass ends.
 */
#include "platform/tween/tween_system.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/core/log.h"

namespace lt {
namespace {

TweenSystem* g_system = nullptr;

// Frame deltas summed in floating point land a hair short of an exact end; within this the end
// counts as reached, so completion comes in the frame that reaches it.
constexpr double kEndTolerance = 1e-6;
// Deltas below this count as no time passing (time scale 0).
constexpr double kMinDelta = 1e-9;

// The ids count from 0, so kComplete (3) gives 8, and all five fit the slot's uint8_t mask.
constexpr uint8_t Bit(TweenCold::CallbackId id) { return static_cast<uint8_t>(1u << id); }

// Any failure of a getter or setter but a gone target is a fault: it ends the tween with a line.
void ReportTargetError(const TweenSlot& slot, const char* accessor, const std::exception& error) {
    LogError(std::string("tween: ") + (slot.kind ? slot.kind->name : "Sequence") + " " + accessor + ": " + error.what());
}

}  // namespace

// 2 seconds with 3 loops gives 6. For endless tweens the infinity keeps every "reached the end"
// comparison false without a special case.
double TweenSlot::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * loops;
}

TweenSystem::TweenSystem() { g_system = this; }

TweenSystem::~TweenSystem() {
    // A system constructed later has taken over the pointer, and destroying the older one must not
    // clear it.
    if (g_system == this) g_system = nullptr;
}

TweenSystem& TweenSystem::Current() {
    // The return value is dropped because the constructor fills g_system; the system must have
    // been constructed by the time this call returns.
    if (!g_system) Engine::Current().GetSystem<TweenSystem>();
    return *g_system;
}

// ---- The pass ----

void TweenSystem::UpdatePass(float deltaTime, float unscaledDeltaTime) {
    // Independent tweens follow the real time given to the engine, which the maximum delta does
    // not cap.
    const TimeState& time = Engine::Current().time();
    const double now = time.realtime;
    // The first pass has no earlier reading (-1), so it falls back on the delta it was given.
    const double real = _lastRealtime < 0 ? unscaledDeltaTime : now - _lastRealtime;
    _lastRealtime = now;

    // A tween made in this frame, in a fixed step, Update, a routine or during this pass, has
    // elapsed nothing by the frame's end: it advances from the next frame's pass on.
    const uint64_t frame = time.frameCount;
    // Callbacks may append to _active during the loop, so the count is fixed first and entries are
    // read by index, which survives a reallocation.
    const size_t count = _active.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = _active[i];
        const TweenSlot& slot = _slots[index];
        // Killed slots stay in _active until the flush, and finished ones stay longer when
        // autoKill is off. Nested tweens are moved by their sequence, and would advance twice if
        // played here too.
        if (!slot.live || slot.paused || slot.finished || slot.parent || slot.madeInFrame == frame) continue;
        const double delta = slot.independent ? real : deltaTime;
        if (delta < kMinDelta) continue;
        // A false result comes before anything in the slot has changed, so Advance can still apply
        // the whole delta.
        if (!AdvanceWithinLoop(_slots[index], index, delta)) Advance(index, delta);
    }
    // Must follow the loop: compacting _active earlier would shift the entries still to be
    // visited.
    FlushReleased();
}

inline bool TweenSystem::ApplyKind(TweenSlot& slot, uint32_t index, float eased, int loop) {
    if (!slot.kind->apply) return true;
    bool alive;
    try {
        // Only Incremental passes the real loop number; for 0 TweenLerp adds no offset. From 0 to
        // 10, at eased 0.5 in loop 2, TweenLerp gives 5 + 20 = 25.
        alive = slot.kind->apply(slot, _cold[index], eased, slot.loopType == LoopType::Incremental ? loop : 0);
    } catch (const MissingObjectError&) {
        alive = false;  // the target is gone: the tween ends quietly
    } catch (const std::exception& error) {
        ReportTargetError(slot, "setter", error);
        alive = false;
    }
    if (!alive) KillNow(index, false);
    return alive;
}

// Uses the loopBegin and loopIndex that ApplyAt stored, so no division is needed to find the loop.
// With duration 2, loopBegin 4 and position 4.5, a delta of 0.1 gives inLoop 0.6 and t 0.3. A zero
// duration fails the last test and so never reaches the division.
inline bool TweenSystem::AdvanceWithinLoop(TweenSlot& slot, uint32_t index, double delta) {
    const double to = slot.position + delta;
    const double inLoop = to - slot.loopBegin;
    if (!slot.kind || slot.callbacks || slot.ownerId.index || slot.hasCurve || !slot.started ||
        !(inLoop < slot.duration - kEndTolerance))
        return false;
    slot.position = to;
    float t = static_cast<float>(inLoop) / slot.duration;
    // Odd loops mirror the time before easing, so 0.3 becomes 0.7 and the way back retraces the
    // same curve.
    if (slot.loopType == LoopType::Yoyo && slot.loopIndex % 2 == 1) t = 1 - t;
    // The default ease, worked out here: most tweens use it.
    const float eased =
        slot.ease == Ease::OutQuad ? 1 - (1 - t) * (1 - t) : EvaluateEase(slot.ease, t, slot.overshoot, slot.period);
    // The result can be ignored because ApplyKind has already done the kill; the true returned
    // below means that the delta was used up, not that the tween still lives.
    ApplyKind(slot, index, eased, slot.loopIndex);
    return true;
}

void TweenSystem::Advance(uint32_t index, double delta) {
    TweenSlot* slot = &_slots[index];
    if (!slot->kind && !slot->started && slot->delay > 0) MoveDelayIntoLoop(index);
    if (!slot->started) {
        slot->delayElapsed += static_cast<float>(delta);
        if (slot->delayElapsed < slot->delay) return;
        // Time beyond the delay is carried into the tween: delay 0.5, 0.45 elapsed and a delta of
        // 0.1 leave 0.05 to play in this frame.
        delta = slot->delayElapsed - slot->delay;
        if (!StartTween(index, true)) return;
        slot = &_slots[index];
    }
    const double full = slot->FullDuration();
    const double from = slot->position;
    double to = std::min(from + delta, full);
    // The snap makes the end exact, which Goto needs, as it compares the position with the full
    // duration without a tolerance.
    if (full - to < kEndTolerance) to = full;
    Goto(index, from, to, true);
}

// A sequence waits out its delay at the start of every loop: the delay becomes the first part
// of the loop's timeline.
void TweenSystem::MoveDelayIntoLoop(uint32_t index) {
    TweenSlot& slot = _slots[index];
    TweenCold& cold = _cold[index];
    // With a delay of 1, a child at 0 moves to 1 and a duration of 3 becomes 4, so two loops last
    // 8. Clearing the delay afterwards keeps it from being waited out twice.
    for (auto& child : cold.children) child.at += slot.delay;
    for (auto& timed : cold.timed) timed.at += slot.delay;
    slot.duration += slot.delay;
    slot.delay = 0;
}

bool TweenSystem::StartTween(uint32_t index, bool fireCallback) {
    if (OwnerGone(_slots[index])) {  // gone during the delay: neither its getter nor OnStart runs
        KillNow(index, false);
        return false;
    }
    _slots[index].started = true;
    _slots[index].position = 0;
    if (const TweenKind* kind = _slots[index].kind; kind && kind->read) {
        float current[4] = {};
        bool alive;
        try {
            alive = kind->read(_slots[index], _cold[index], current);
        } catch (const MissingObjectError&) {
            alive = false;  // the target is gone: the tween ends quietly
        } catch (const std::exception& error) {
            ReportTargetError(_slots[index], "getter", error);
            alive = false;
        }
        if (!alive) {
            KillNow(index, false);
            return false;
        }
        TweenSlot& slot = _slots[index];  // a getter may have made tweens and moved the slots
        for (int i = 0; i < slot.components; ++i) {
            // With a current value of 5, an end of 2 and relative set, given is 7. Current then
            // runs from 5 to 7, Swap from 7 to 5, and Given keeps the start already in the slot
            // and ends at 7.
            float given = slot.relative ? current[i] + slot.end[i] : slot.end[i];
            switch (slot.from) {
                case TweenFrom::Current:
                    slot.start[i] = current[i];
                    slot.end[i] = given;
                    break;
                case TweenFrom::Given: slot.end[i] = given; break;
                case TweenFrom::Swap:
                    slot.start[i] = given;
                    slot.end[i] = current[i];
                    break;
            }
        }
        if (kind->prepare) kind->prepare(slot, _cold[index]);
    }
    // Complete passes false here, so a tween completed before its start does not fire its start
    // callback.
    if (!fireCallback || !(_slots[index].callbacks & Bit(TweenCold::kStart))) return true;
    return Invoke(index, TweenCold::kStart);
}

// With duration 2 and 3 loops, position 5 gives 2 and position 6 gives 3, the latter taken from
// the loop count so that rounding cannot lose the last loop.
int TweenSystem::LoopsDone(const TweenSlot& slot, double position) const {
    if (position >= slot.FullDuration()) return slot.loops;
    if (slot.duration <= 0) return 0;
    double loops = std::floor(position / slot.duration);
    // Converting a double beyond the int range is undefined, hence the cap.
    return loops >= INT_MAX ? INT_MAX : static_cast<int>(loops);
}

// The order is fixed: value first, then the update, step and completion callbacks, then the
// automatic kill. Any callback may end the tween, and false tells the caller not to touch it
// again.
bool TweenSystem::Goto(uint32_t index, double from, double to, bool callbacks) {
    TweenSlot* slot = &_slots[index];
    const uint32_t generation = slot->generation;
    const int loopsBefore = LoopsDone(*slot, from);
    const int loopsAfter = LoopsDone(*slot, to);
    // A sequence that starts a new loop first finishes the old one and rewinds its children.
    if (!slot->kind && loopsAfter > loopsBefore && to < slot->FullDuration() && slot->duration > 0) {
        bool backwards = slot->loopType == LoopType::Yoyo && loopsBefore % 2 == 1;
        RenderSequence(index, backwards ? 0 : slot->duration, callbacks);
        if (!Alive(index, generation)) return false;
        TweenCold& cold = _cold[index];
        // -1 lies before a timed callback at 0, so that one can fire again in the new loop.
        // Clearing finished lets GotoChild play a child to its end again.
        cold.lastPosition = -1;
        for (auto& child : cold.children)
            if (TweenSlot* c = Find(child.tween)) c->finished = false;
        slot = &_slots[index];
    }
    slot->position = to;
    if (!ApplyAt(index, to)) return false;
    if (!callbacks) return Alive(index, generation);
    slot = &_slots[index];
    if ((slot->callbacks & Bit(TweenCold::kUpdate)) && !Invoke(index, TweenCold::kUpdate)) return false;
    // Fires once per loop boundary crossed: from 0.5 to 4.5 with duration 2 makes two calls. The
    // mask is read again each time because a callback may remove itself.
    for (int loop = loopsBefore; loop < loopsAfter; ++loop) {
        if (!(_slots[index].callbacks & Bit(TweenCold::kStepComplete))) break;
        if (!Invoke(index, TweenCold::kStepComplete)) return false;
    }
    slot = &_slots[index];
    if (to < slot->FullDuration() || slot->finished) return true;
    // Set before the callback runs, so a Complete call from inside it returns at once.
    slot->finished = true;
    if ((slot->callbacks & Bit(TweenCold::kComplete)) && !Invoke(index, TweenCold::kComplete)) return false;
    slot = &_slots[index];
    // A finished child is kept, since its sequence may loop and play it again; it goes when the
    // sequence is killed.
    if (slot->autoKill && !slot->parent) {
        KillNow(index, true);
        return false;
    }
    return true;
}

// Splits a position into loop and progress: with duration 2 and 3 loops, 5 gives loop 2 and t 0.5.
// The full end, 6, counts as loop 2 at t 1 rather than loop 3 at t 0. A yoyo of 2 loops ends in
// loop 1, where t flips to 0, so it rests at its start value.
bool TweenSystem::ApplyAt(uint32_t index, double position) {
    TweenSlot& slot = _slots[index];
    if (OwnerGone(slot)) {
        KillNow(index, false);
        return false;
    }
    int loop;
    float t;
    if (slot.duration <= 0) {
        // A zero duration jumps straight to the end of the last loop; endless ones (-1) use loop
        // 0.
        loop = std::max(slot.loops, 1) - 1;
        t = 1;
    } else if (position >= slot.FullDuration()) {
        loop = slot.loops - 1;
        t = 1;
    } else {
        double whole = std::floor(position / slot.duration);
        loop = static_cast<int>(std::min(whole, static_cast<double>(INT_MAX)));
        t = static_cast<float>((position - whole * slot.duration) / slot.duration);
        slot.loopIndex = loop;
        slot.loopBegin = whole * slot.duration;
    }
    if (slot.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    if (slot.hasCurve) return ApplyEased(index, _cold[index].curve(t), loop);
    return ApplyEased(index, EvaluateEase(slot.ease, t, slot.overshoot, slot.period), loop);
}

bool TweenSystem::ApplyEased(uint32_t index, float eased, int loop) {
    TweenSlot& slot = _slots[index];  // fetched again: a curve is the caller's code
    if (!slot.kind) {
        const uint32_t generation = slot.generation;
        // Easing a sequence bends its time: eased 0.25 of a 4 second sequence places the children
        // at second 1.
        RenderSequence(index, static_cast<double>(eased) * slot.duration, true);
        return Alive(index, generation);
    }
    return ApplyKind(slot, index, eased, loop);
}

void TweenSystem::RenderSequence(uint32_t index, double position, bool callbacks) {
    TweenCold& cold = _cold[index];  // the store never moves its elements
    const uint32_t generation = _slots[index].generation;
    const double last = cold.lastPosition;
    for (size_t i = 0; i < cold.children.size(); ++i) {
        const TweenCold::Child child = cold.children[i];
        // A child killed on its own stays in the list, but its generation no longer matches, so a
        // later tween in the same slot is not moved by mistake.
        if (_slots[child.tween.index].generation == child.tween.generation)
            GotoChild(child.tween.index, position - child.at, callbacks);
        if (!Alive(index, generation)) return;
    }
    // Stored before the timed callbacks run, while the local last keeps the old value for the
    // window below. Moving from 0.9 to 1.1 fires a callback at 1.0 but not one at 0.9, which had
    // its turn before.
    cold.lastPosition = position;
    if (!callbacks) return;
    for (size_t i = 0; i < cold.timed.size(); ++i) {
        if (!(last < cold.timed[i].at && cold.timed[i].at <= position)) continue;
        if (!InvokeFn(index, cold.timed[i].fn)) return;
    }
}

void TweenSystem::GotoChild(uint32_t index, double local, bool callbacks) {
    TweenSlot& slot = _slots[index];
    if (!slot.live) return;
    if (local < 0) {
        // The child stays started, so replaying it uses the start and end values already settled
        // and does not call the getter again.
        if (slot.started && slot.position > 0) {
            slot.finished = false;
            slot.position = 0;
            ApplyAt(index, 0);  // back to its start for the next pass over it
        }
        return;
    }
    // The getter runs only when the sequence reaches the child, so a tween without a given start
    // picks up what earlier children have written.
    if (!slot.started && !StartTween(index, callbacks)) return;
    TweenSlot& started = _slots[index];
    const double full = started.FullDuration();
    double to = std::min(local, full);
    if (full - to < kEndTolerance) to = full;
    // A child resting at its end is not applied again; otherwise its update callback would repeat
    // and it would overwrite later children on the same target.
    if (started.finished && to >= full) return;
    if (to < full) started.finished = false;
    Goto(index, started.position, to, callbacks);
}

bool TweenSystem::Invoke(uint32_t index, TweenCold::CallbackId id) {
    const Tween::Callback& fn = _cold[index].callbacks[id];
    return !fn || InvokeFn(index, fn);
}

// An exception is logged and does not end the tween; only a kill makes this return false. The
// function object outlives a kill from inside itself, because cold data is cleared in
// FlushReleased.
bool TweenSystem::InvokeFn(uint32_t index, const Tween::Callback& fn) {
    const uint32_t generation = _slots[index].generation;
    try {
        fn();
    } catch (const std::exception& error) {
        const TweenSlot& slot = _slots[index];
        LogError(std::string("tween: ") + (slot.kind ? slot.kind->name : "Sequence") + " callback: " + error.what());
    }
    return Alive(index, generation);
}

// ---- Pool ----

TweenHandle TweenSystem::Create(const TweenKind* kind, ObjectId target, int components, const float* end,
                                float duration) {
    uint32_t index;
    // Both stores grow together, so one index serves the slot and its cold data.
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
        _cold.emplace_back();
    }
    TweenSlot& slot = _slots[index];
    // The generation must survive the reset; starting again at 1 would let handles to earlier
    // tweens match this one.
    const uint32_t generation = slot.generation;
    slot = TweenSlot{};
    slot.generation = generation;
    slot.kind = kind;
    slot.targetId = target;
    slot.components = static_cast<uint8_t>(components);
    // The caller must keep components within 4, the size of the end array.
    for (int i = 0; i < components; ++i) slot.end[i] = end[i];
    slot.duration = duration > 0 ? duration : 0;
    slot.ease = defaultEase;
    slot.madeInFrame = Engine::Current().time().frameCount;
    slot.live = true;
    _active.push_back(index);
    ++_liveCount;
    return {index, generation};
}

TweenHandle TweenSystem::CreateSequence() {
    TweenHandle handle = Create(nullptr, {}, 0, nullptr, 0);
    // Overrides defaultEase so that children play at their own speed.
    _slots[handle.index].ease = Ease::Linear;
    _cold[handle.index].lastPosition = -1;
    return handle;
}

TweenSlot* TweenSystem::Find(TweenHandle handle) {
    if (handle.index == 0 || handle.index >= _slots.size()) return nullptr;
    TweenSlot& slot = _slots[handle.index];
    return slot.live && slot.generation == handle.generation ? &slot : nullptr;
}

// A handle to a gone tween is ignored silently; one that comes too late is logged with the
// option's name.
TweenSlot* TweenSystem::FindUnstarted(TweenHandle handle, const char* option) {
    TweenSlot* slot = Find(handle);
    if (!slot) return nullptr;
    if (slot->started || slot->parent) {
        LogError(std::string("tween: ") + option + ": ignored on a tween that " +
                 (slot->started ? "has started" : "is inside a sequence"));
        return nullptr;
    }
    return slot;
}

void TweenSystem::KillNow(uint32_t index, bool fireKill) {
    TweenSlot& slot = _slots[index];
    if (!slot.live) return;
    // Marked dead before anything else, so a kill callback that kills the same handle again finds
    // nothing. Children go without their kill callbacks, so no caller's code has run when slot is
    // read again below.
    slot.live = false;
    ++slot.generation;  // every handle to it now reads as gone, also inside its own callbacks
    Release(index);
    for (const auto& child : _cold[index].children)
        if (Find(child.tween)) KillNow(child.tween.index, false);
    if (fireKill && (slot.callbacks & Bit(TweenCold::kKill))) {
        try {
            _cold[index].callbacks[TweenCold::kKill]();
        } catch (const std::exception& error) {
            LogError(std::string("tween: kill callback: ") + error.what());
        }
    }
}

void TweenSystem::Release(uint32_t index) {
    _released.push_back(index);
    --_liveCount;
    _needsCompact = true;
}

void TweenSystem::FlushReleased() {
    if (!_needsCompact) return;
    _needsCompact = false;
    // Drops killed slots and also children, which Place leaves in the list. The order of the rest
    // is kept.
    std::erase_if(_active, [&](uint32_t i) { return !_slots[i].live || _slots[i].parent; });
    for (uint32_t index : _released) {
        // Clearing frees what the callbacks captured and the shared target, while the vectors keep
        // their capacity for the next tween in this slot.
        TweenCold& cold = _cold[index];
        for (auto& fn : cold.callbacks) fn = nullptr;
        cold.curve = nullptr;
        cold.accessor = std::monostate{};
        cold.property.clear();
        cold.keepAlive.reset();
        cold.path.clear();
        cold.children.clear();
        cold.timed.clear();
        cold.lastPlaced = 0;
        cold.lastPosition = -1;
        _free.push_back(index);
    }
    _released.clear();
}

// ---- Control ----

void TweenSystem::Kill(TweenHandle handle, bool complete) {
    TweenSlot* slot = Find(handle);
    if (!slot || slot->parent) return;
    // Endless tweens have no end to jump to and are just killed. After Complete, the tween is
    // still there if autoKill is off, and the kill below then ends it.
    if (complete && slot->loops >= 0) {
        Complete(handle);
        if (!Find(handle)) return;
    }
    KillNow(handle.index, true);
}

void TweenSystem::Complete(TweenHandle handle) {
    TweenSlot* slot = Find(handle);
    // The completing flag stops a callback fired by this completion from starting it again. An
    // unstarted tween skips the rest of its delay.
    if (!slot || slot->parent || slot->loops < 0 || slot->finished || slot->completing) return;
    slot->completing = true;
    if (slot->started || StartTween(handle.index, false)) {
        slot = &_slots[handle.index];
        Goto(handle.index, slot->position, slot->FullDuration(), true);
    }
    if ((slot = Find(handle))) slot->completing = false;
}

int TweenSystem::KillAll(ObjectId a, ObjectId b, bool complete) {
    auto matches = [&](const TweenSlot& s) {
        // The index tests keep a null id from matching tweens that have no target or owner.
        return (s.targetId.index && (s.targetId == a || s.targetId == b)) ||
               (s.ownerId.index && (s.ownerId == a || s.ownerId == b));
    };
    std::vector<TweenHandle> found;
    for (uint32_t i = 1; i < _slots.size(); ++i)
        if (_slots[i].live && matches(_slots[i])) found.push_back({i, _slots[i].generation});
    // Handles are collected first because kill callbacks may grow the slots or kill other matches;
    // Find skips those already gone, though they still count in the result.
    for (TweenHandle h : found) {
        TweenSlot* slot = Find(h);
        if (!slot) continue;
        if (slot->parent)
            KillNow(h.index, false);  // stills it; its sequence goes on without it
        else
            Kill(h, complete);
    }
    return static_cast<int>(found.size());
}

int TweenSystem::KillAll(bool complete) {
    std::vector<TweenHandle> found;
    for (uint32_t i = 1; i < _slots.size(); ++i)
        if (_slots[i].live && !_slots[i].parent) found.push_back({i, _slots[i].generation});
    for (TweenHandle h : found) Kill(h, complete);
    return static_cast<int>(found.size());
}

void TweenSystem::SetCallback(TweenHandle handle, TweenCold::CallbackId id, Tween::Callback fn) {
    TweenSlot* slot = Find(handle);
    if (!slot) return;
    // The mask bit must follow the function: Goto tests the bit before it looks at the function,
    // and any bit set keeps the tween off the short path.
    if (fn)
        slot->callbacks |= Bit(id);
    else
        slot->callbacks &= static_cast<uint8_t>(~Bit(id));
    _cold[handle.index].callbacks[id] = std::move(fn);
}

void TweenSystem::Place(TweenHandle sequence, TweenHandle child, double at, bool setsJoinPoint) {
    TweenSlot* seq = Find(sequence);
    if (!seq) return;
    if (seq->kind || seq->started) {
        LogError("tween: Sequence: cannot add to a sequence that has started");
        return;
    }
    TweenSlot* slot = Find(child);
    if (!slot || child.index == sequence.index) {
        LogError("tween: Sequence: the tween to add is gone");
        return;
    }
    if (slot->parent || slot->started) {
        LogError("tween: Sequence: the tween to add is already playing or in a sequence");
        return;
    }
    // Stored plus one so that 0 can mean no parent.
    slot->parent = sequence.index + 1;
    // An infinite child would make the sequence's duration infinite, so endless becomes a very
    // large finite count.
    if (slot->loops < 0) slot->loops = INT_MAX;
    TweenCold& cold = _cold[sequence.index];
    // Taken before the child's delay is added, so the join point marks where the delay begins.
    if (setsJoinPoint) cold.lastPlaced = at;
    at += slot->delay;
    slot->delay = 0;
    cold.children.push_back({child, at});
    seq = &_slots[sequence.index];
    // A child placed at 2 with delay 0.5, duration 1 and 2 loops starts at 2.5 and stretches the
    // sequence to at least 4.5.
    seq->duration = static_cast<float>(std::max<double>(seq->duration, at + slot->FullDuration()));
    _needsCompact = true;
}

}  // namespace lt
