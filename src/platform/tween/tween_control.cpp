// The options and controls of a tween handle, sequences, and calls on all tweens.

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/data/reflect.h"
#include "platform/tween/tween_system.h"

namespace lt {
namespace {

// Turns calls on a tween handle into edits of the pooled slot behind it. The slot is looked up
// anew from index and generation, so a handle whose tween is gone finds nothing and the call has
// no effect. Options that shape the run go through FindUnstarted, which refuses started or nested
// tweens, while the others use Find and also work mid-run. Sequence calls that add a tween work
// out a time on the timeline and leave the placing to TweenSystem::Place.
TweenSystem& System() { return TweenSystem::Current(); }

}  // namespace

// ---- Options ----

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenSlot* slot = System().Find(_handle)) {
        // Ease::Curve only has meaning together with a curve function, which this overload does
        // not receive, so it falls back to Linear.
        slot->ease = ease == Ease::Curve ? Ease::Linear : ease;
        slot->hasCurve = false;
        slot->overshoot = overshootOrAmplitude;
        slot->period = period;
    }
    return *this;
}

Tween& Tween::SetEase(EaseCurve curve) {
    if (TweenSlot* slot = System().Find(_handle)) {
        // Both fields must be set before the move below, after which the parameter no longer tells
        // whether a curve was given.
        slot->hasCurve = static_cast<bool>(curve);
        slot->ease = curve ? Ease::Curve : Ease::Linear;
        System().Cold(_handle).curve = std::move(curve);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenSlot* slot = System().FindUnstarted(_handle, "SetDelay")) slot->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenSlot* slot = System().FindUnstarted(_handle, "SetLoops")) {
        // Any negative count becomes -1 and 0 becomes 1, so elsewhere loops < 0 means infinite and
        // loops is never 0.
        slot->loops = count == 0 ? 1 : count < 0 ? -1 : count;
        slot->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenSlot* slot = System().FindUnstarted(_handle, "SetRelative")) slot->relative = relative;
    return *this;
}

Tween& Tween::From() {
    // Only a mark: the current value is not read until StartTween, which then exchanges the two
    // ends.
    if (TweenSlot* slot = System().FindUnstarted(_handle, "From")) slot->from = TweenFrom::Swap;
    return *this;
}

namespace {

void SetFrom(TweenHandle handle, const float* value, int components) {
    TweenSlot* slot = System().FindUnstarted(handle, "From");
    if (!slot) return;
    // A sequence has no kind, and a kind without read never reaches the code in StartTween that
    // uses the start value, so both are refused along with a wrong component count.
    if (slot->components != components || !slot->kind || !slot->kind->read) {
        LogError(std::string("tween: From: a value of ") + std::to_string(components) +
                 " components does not fit this tween; ignored");
        return;
    }
    for (int i = 0; i < components; ++i) slot->start[i] = value[i];
    slot->from = TweenFrom::Given;
}

}  // namespace

Tween& Tween::From(float value) {
    SetFrom(_handle, &value, 1);
    return *this;
}
Tween& Tween::From(Vector2 value) {
    // SetFrom reads consecutive floats from this address, so the vector's members must stay
    // adjacent and in order.
    SetFrom(_handle, &value.x, 2);
    return *this;
}
Tween& Tween::From(Vector3 value) {
    SetFrom(_handle, &value.x, 3);
    return *this;
}
Tween& Tween::From(Color value) {
    SetFrom(_handle, &value.r, 4);
    return *this;
}

Tween& Tween::SetIndependentUpdate(bool independent) {
    // Has no effect on a tween inside a sequence, which moves by the sequence's time.
    if (TweenSlot* slot = System().Find(_handle)) slot->independent = independent;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    // Read at the moment of completion. Turning it on for a tween that has already finished does
    // not remove it, since the pass skips finished tweens.
    if (TweenSlot* slot = System().Find(_handle)) slot->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetOwner(const Object& owner) {
    // An owner also takes the tween off the short path in AdvanceWithinLoop, because ApplyAt has
    // to look the owner up on every step.
    if (TweenSlot* slot = System().Find(_handle)) slot->ownerId = owner.Id();
    return *this;
}

// ---- Callbacks ----

Tween& Tween::OnStart(Callback fn) {
    System().SetCallback(_handle, TweenCold::kStart, std::move(fn));
    return *this;
}
Tween& Tween::OnUpdate(Callback fn) {
    System().SetCallback(_handle, TweenCold::kUpdate, std::move(fn));
    return *this;
}
Tween& Tween::OnStepComplete(Callback fn) {
    System().SetCallback(_handle, TweenCold::kStepComplete, std::move(fn));
    return *this;
}
Tween& Tween::OnComplete(Callback fn) {
    System().SetCallback(_handle, TweenCold::kComplete, std::move(fn));
    return *this;
}
Tween& Tween::OnKill(Callback fn) {
    System().SetCallback(_handle, TweenCold::kKill, std::move(fn));
    return *this;
}

// ---- Control ----

void Tween::Kill(bool complete) { System().Kill(_handle, complete); }
void Tween::Complete() { System().Complete(_handle); }

void Tween::Pause() {
    // Only the frame pass honours this flag; Complete still takes a paused tween to its end.
    if (TweenSlot* slot = System().Find(_handle)) slot->paused = true;
}

void Tween::Play() {
    if (TweenSlot* slot = System().Find(_handle)) slot->paused = false;
}

// Handles can outlive the engine, and System() may need Engine::Current(), so existence is tested
// first.
bool Tween::IsActive() const { return Engine::Exists() && System().Find(_handle); }

bool Tween::IsPlaying() const {
    const TweenSlot* slot = IsActive() ? System().Find(_handle) : nullptr;
    return slot && !slot->paused && !slot->finished;
}

float Tween::Duration(bool includeLoops) const {
    const TweenSlot* slot = IsActive() ? System().Find(_handle) : nullptr;
    if (!slot) return 0;
    if (!includeLoops) return slot->duration;
    return slot->loops < 0 ? -1 : static_cast<float>(slot->FullDuration());
}

float Tween::Elapsed(bool includeLoops) const {
    const TweenSlot* slot = IsActive() ? System().Find(_handle) : nullptr;
    if (!slot) return 0;
    // The length test avoids fmod by zero. With a duration of 2 and position 5 the result is 1;
    // exactly at the end of a loop it is 0, not 2.
    if (includeLoops || slot->duration <= 0) return static_cast<float>(slot->position);
    return static_cast<float>(std::fmod(slot->position, static_cast<double>(slot->duration)));
}

int Tween::CompletedLoops() const {
    const TweenSlot* slot = IsActive() ? System().Find(_handle) : nullptr;
    // A zero-length tween has no position to divide, so it reports all its loops once finished and
    // 0 before.
    if (!slot || slot->duration <= 0) return slot && slot->finished ? slot->loops : 0;
    return static_cast<int>(slot->position / slot->duration);
}

// ---- All tweens ----

int Tween::KillAll(const Object& target, bool complete) {
    const auto* object = dynamic_cast<const GameObject*>(&target);
    // Tweens may target the transform instead of the GameObject, hence two ids; for other objects
    // the same id is passed twice.
    return System().KillAll(target.Id(), object ? object->transform().Id() : target.Id(), complete);
}

int Tween::KillAll(bool complete) { return System().KillAll(complete); }

void Tween::SetDefaultEase(Ease ease) { System().defaultEase = ease; }

int Tween::ActiveCount() { return Engine::Exists() ? System().liveCount() : 0; }

// ---- Sequences ----

Sequence Sequence::Create() { return TweenSystem::WrapSequence(System().CreateSequence()); }

Sequence& Sequence::Append(Tween tween) {
    if (TweenSlot* slot = System().Find(_handle)) System().Place(_handle, tween.handle(), slot->duration, true);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    // Passing false keeps the join point, so several Joins in a row all start together.
    if (System().Find(_handle)) System().Place(_handle, tween.handle(), System().Cold(_handle).lastPlaced, false);
    return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
    if (System().Find(_handle)) System().Place(_handle, tween.handle(), time > 0 ? time : 0, true);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenSlot* slot = System().FindUnstarted(_handle, "AppendInterval")) {
        // The interval counts as the last placed element: after 1 s of tweens and a 0.5 s
        // interval, a Join starts at 1 and an Append at 1.5.
        System().Cold(_handle).lastPlaced = slot->duration;
        slot->duration += seconds > 0 ? seconds : 0;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Callback fn) {
    if (TweenSlot* slot = System().Find(_handle)) InsertCallback(slot->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, Callback fn) {
    TweenSlot* slot = System().FindUnstarted(_handle, "InsertCallback");
    if (!slot || !fn) return *this;
    time = time > 0 ? time : 0;
    // Entries stay in the order they were added, not sorted by time; those due in the same step
    // run in that order.
    System().Cold(_handle).timed.push_back({time, std::move(fn)});
    // The timeline must reach the callback's time or it would not run.
    if (time > slot->duration) slot->duration = time;
    return *this;
}

LT_REGISTER_ENUM(LoopType, {"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental});

}  // namespace lt
